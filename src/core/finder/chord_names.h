#pragma once
#include <string>
#include <vector>

#include "core/spelling/spelling.h"

namespace fretwise {

class FinderPicks;
class PrivateProfile;
class SelectionList;

// One reading of the picked notes as a catalogue chord.
struct ChordReading {
  std::string name;   // "C/E": the chord symbol (ChordSymbolName), then "/" and the bass when the root is not the bass
  std::string root;   // "C"
  std::string chord;  // "maj", the catalogue name
  std::string bass;   // "E", the lowest sounding picked note
  bool operator==(const ChordReading&) const = default;
};

struct ChordReadings {
  // The result line's own chord (its root the first pick) leads the list.
  bool firstIsOwn = false;
  std::vector<ChordReading> names;
};

// Every catalogue chord (the chord list's candidates, in list order) whose
// pitch-class set, built on a picked note as root, is the set of picked pitch
// classes. First the result line's own chord when it has one, then the
// readings whose root is the bass, then the other roots in pick order; for
// each root in catalogue order, each chord once. Nothing with fewer than two
// intervals. Names in spelling (Key: the bass spelled from the root by its
// degree in the chord).
ChordReadings ReadChords(const FinderPicks& picks, const SelectionList& chords, const PrivateProfile& profile,
                         NoteSpelling spelling = NoteSpelling::Classic);

// The finder's line under the prompt: "Also: " and the names other than the
// result line's own chord, joined by ", "; empty when there are none.
std::string AlsoLine(const ChordReadings& readings);

}  // namespace fretwise
