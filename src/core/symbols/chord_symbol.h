#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/model/note_types.h"
#include "core/notation/notation.h"

namespace fretwise {

// A set of interval codes 0..22, bit c for code c.
using IntervalSet = std::uint32_t;

// One quality a chord symbol writes after its root ("m7", "Δ7", "alt"), or
// one modifier that may follow it ("b9", "sus4", "add9"); see kQualities and
// kModifiers in chord_symbol.cpp, and the README's table.
struct SymbolQuality {
  std::string_view text;       // as written after the root; "" for the major triad
  std::string_view intervals;  // the chord it means; for a modifier the tone it adds
  std::string_view replaces;   // a modifier's tones it takes away ("5" for b5)
  bool written = false;        // the form WrittenQuality chooses from
};
std::span<const SymbolQuality> SymbolQualities();
std::span<const SymbolQuality> SymbolModifiers();

// A chord symbol as read: "Bbmaj7/D".
struct ChordSymbol {
  std::string text;     // as given
  std::string root;     // one of the seventeen keys, as English spells it
  int rootPitch = 0;    // its pitch class 0..11
  IntervalSet intervals = 0;  // the chord's tones above the root; a slash bass outside them added
  std::string bass;     // the slash bass as English spells it ("F#" for Solfege's Fa#), empty when none
  int bassPitch = -1;   // its pitch class, -1 when none
};

// The symbol, or the reason it cannot be read ("cannot read chord symbol
// "Xm7": ..."). A root is one of the seventeen keys, a slash bass any letter
// with up to two sharps or flats (Cb, E#), each written in notation or in
// English (NoteReadings: under German Hm7 is B minor, Bm7 B flat minor; under
// Solfege Sib7 and Re/Fa#), "♯" and "♭" read as "#" and "b"; the quality is the longest one of
// SymbolQualities the text starts with, then any modifiers, bare ("7b9#11")
// or in brackets separated by commas ("7(b9,#11)"). A slash bass that is not
// a tone of the chord adds itself (C/Bb sounds C E G Bb).
struct SymbolReading {
  std::optional<ChordSymbol> symbol;
  std::string error;
};
SymbolReading ParseChordSymbol(std::string_view text, NoteNotation notation = NoteNotation::English);

// "1 3 5 b7": the interval names of the set, lowest first.
std::string IntervalSetText(IntervalSet set);
// The set of an interval list (entries < 0 skipped).
IntervalSet IntervalSetOf(const IntervalList& intervals);
// The notation's own way of writing the set after a root ("m7b5", "" for the
// major triad): a written quality and at most three modifiers, the shortest
// that reads back as the set; empty when the notation has none.
std::optional<std::string> WrittenQuality(IntervalSet set);

}  // namespace fretwise

namespace fretwise {

// The name players write for a chord of the catalogue on root: the root and
// the written quality of its intervals ("Bbm7b5", "G" for the major triad),
// the root and the catalogue name when the notation has no quality for them.
std::string ChordSymbolName(std::string_view root, const IntervalList& intervals, std::string_view catalogueName);

}  // namespace fretwise
