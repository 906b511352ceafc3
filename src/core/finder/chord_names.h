#pragma once
#include <string>
#include <vector>

#include "core/model/note_types.h"
#include "core/notation/notation.h"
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
  // The chord's tones the picks leave out, as the chord's shapes may leave
  // them out (ChordTonesOf on the tuning's courses), in the order written;
  // empty when every tone sounds.
  std::vector<IntervalCode> omitted;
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
// each root in catalogue order, each chord once. When there is none, the
// readings that leave tones out as the chord's shapes do (C7 without its 5th
// for x3231x, a rootless A9 on ukulele), in the same order of roots and then
// the roots no pick sounds, from the bass up. Nothing with fewer than two intervals.
// Names in spelling (Key: the bass spelled from the root by its degree in
// the chord).
ChordReadings ReadChords(const FinderPicks& picks, const SelectionList& chords, const PrivateProfile& profile,
                         NoteSpelling spelling = NoteSpelling::Classic);

// The finder's line under the prompt: "Also: " and the names other than the
// result line's own chord, joined by ", ", each followed by what it leaves
// out ("C7 (no 5)"); empty when there are none. Names written in notation.
std::string AlsoLine(const ChordReadings& readings, NoteNotation notation = NoteNotation::English);

// A reading's name with its root and bass written in notation ("H7/D#").
std::string WrittenChordName(const ChordReading& reading, NoteNotation notation);

}  // namespace fretwise
