#pragma once
#include <string>

#include "core/symbols/chord_symbol.h"

namespace fretwise {

class PrivateProfile;
class SelectionList;

// The catalogue chord a symbol means, or why there is none.
struct SymbolChord {
  std::string chord;  // the catalogue name; empty when none was found
  std::string error;  // "no catalogue chord for Cm7b9: 1 b3 5 b7 b9"
};

// The first chord of the list (the candidates of the chord finder, in list
// order) whose definition names the symbol's intervals, else the first whose
// tones are the same pitch classes (C/D finds add9): the user's names stay
// the user's, and a symbol the catalogue lacks is an error, never a guess.
SymbolChord FindSymbolChord(const ChordSymbol& symbol, const SelectionList& chords, const PrivateProfile& profile);

// The pitch classes above the root that a set sounds, bit p for class p.
unsigned PitchClassesOf(IntervalSet set);

}  // namespace fretwise
