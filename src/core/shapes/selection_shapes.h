#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/model/fretboard.h"
#include "core/shapes/shape.h"
#include "core/notation/notation.h"
#include "core/spelling/spelling.h"

namespace fretwise {

class PrivateProfile;
struct SearchSettings;
struct SelectionTexts;

// The shapes of the selected key, chord and tuning, and what names them.
struct ShapeResult {
  std::string KeyText;
  std::string ChordName;
  std::string StructureText;
  std::string TuningName;
  TFretboard Fretboard;  // raised by the capo: frets count from it
  NoteSpelling Spelling = NoteSpelling::Classic;
  NoteNotation Notation = NoteNotation::English;
  std::vector<Shape> Shapes;  // best first
  bool Truncated = false;     // more shapes lie beyond the search's bound
  int Capo = 0;               // the fret the capo stands on, 0 for none
  int MaxFret = 15;           // the highest fret searched
  std::string BassText;       // a slash chord's bass the shapes keep lowest, "" for none
};

// The note of a shape's string, spelled as the chord tone of its interval
// above the key, with octave digit, written in notation.
std::string ShapeNoteName(const ShapeResult& result, NoteCode note, IntervalCode interval,
                          NoteNotation notation = NoteNotation::English);

// The shapes of a selection's key, chord and tuning, the two definitions read
// as the voicing search reads them; options.strict is taken from with, as are
// the capo and the spelling. Empty when one of the three texts is empty.
std::optional<ShapeResult> SearchShapesOf(const PrivateProfile& profile, const SearchSettings& with,
                                          const SelectionTexts& selection, ShapeOptions options);

// "x32010  C3 E3 G3 C4 E4  1 3 5 1 3": the chart, then the sounding notes and
// their intervals in tuning order, as the shapes command and a diagram's
// tooltip show them; the notes in the result's notation.
std::string ShapeLine(const ShapeResult& result, const Shape& shape);

// "Shapes of C maj on Standard", "G maj/B" with a slash bass, ", capo 2"
// when a capo is on: the title above the diagrams.
std::string ShapeSheetTitle(const ShapeResult& result);

}  // namespace fretwise
