#pragma once
#include <string>
#include <string_view>

#include "core/notation/notation.h"
#include "core/spelling/spelling.h"

namespace fretwise {

class FinderPicks;

// What the finder writes on one string.
struct PickLabel {
  std::string text;      // interval name or pitch name; "X" for a string without a pick
  int position = 0;      // fret position the label is centred on ("X" stands at 0)
  int colourIndex = -1;  // entry 0..15 of IntervalColors; -1 for FontColor
};

// The label of string s (1..picks.Rows()). With intervalNames (CFIntervals)
// the pick shows its interval name, otherwise the pitch name of the note that
// many semitones above the root, without an octave digit, in spelling (Key:
// spelled from the root by the interval's degree). The colour is the
// interval's degree colour either way. The pitch name written in notation.
PickLabel PickLabelOf(const FinderPicks& picks, int s, bool intervalNames,
                      NoteSpelling spelling = NoteSpelling::Classic, NoteNotation notation = NoteNotation::English);

// The root's pitch name without octave, as the result line and the note
// labels name it; empty while no root is chosen.
std::string RootPitchName(const FinderPicks& picks, NoteSpelling spelling);

// Entry of IntervalColors for an interval name: its degree (the number after
// one leading "#" or "b") less one; -1 when the degree is not 1..16.
int DegreeColourIndex(std::string_view intervalName);

// The label left of string s: "[%2d]" and the open note's name ("[ 1]E4"),
// as the tuning writes it (raised by a capo: in spelling), written in notation.
std::string StringLabel(const FinderPicks& picks, int s, NoteSpelling spelling = NoteSpelling::Classic,
                        NoteNotation notation = NoteNotation::English);

}  // namespace fretwise
