#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/model/fretboard.h"
#include "core/shapes/shape.h"
#include "core/spelling/spelling.h"

namespace fretwise {

struct Context;
struct SelectionTexts;

// The shapes of the selected key, chord and tuning, and what names them.
struct ShapeResult {
  std::string KeyText;
  std::string ChordName;
  std::string StructureText;
  std::string TuningName;
  TFretboard Fretboard;  // raised by the capo: frets count from it
  NoteSpelling Spelling = NoteSpelling::Classic;
  std::vector<Shape> Shapes;  // best first
};

// The note of a shape's string, spelled as the chord tone of its interval
// above the key, with octave digit.
std::string ShapeNoteName(const ShapeResult& result, NoteCode note, IntervalCode interval);

// Reads the key, chord and tuning selections and the two definitions as the
// voicing search reads them, and searches the shapes; options.strict is taken
// from StrictMode, the capo and the spelling from the settings. Empty when one
// of the three selections is empty.
std::optional<ShapeResult> SearchSelectedShapes(const Context& ctx, ShapeOptions options);
// The same for the texts of a selection read before (the last Calculate's).
std::optional<ShapeResult> SearchShapesOf(const Context& ctx, const SelectionTexts& selection, ShapeOptions options);

// "Shapes of C maj on Standard": the title above the diagrams.
std::string ShapeSheetTitle(const ShapeResult& result);

}  // namespace fretwise
