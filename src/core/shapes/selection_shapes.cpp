#include "core/shapes/selection_shapes.h"

#include "core/context.h"
#include "core/model/note.h"
#include "core/platform/selection_list.h"
#include "core/shapes/shape_search.h"

namespace fretwise {

namespace {

// As the voicing search reads them, terminator included.
constexpr std::size_t kKeyCapacity = 8;
constexpr std::size_t kChordNameCapacity = 33;
constexpr std::size_t kTuningNameCapacity = 80;
constexpr std::size_t kDefinitionCapacity = 80;

std::string Selected(const SelectionList* list, std::size_t capacity) {
  return list != nullptr ? SelectedText(*list, capacity) : std::string();
}

}  // namespace

std::optional<ShapeResult> SearchSelectedShapes(const Context& ctx, ShapeOptions options) {
  ShapeResult result;
  result.KeyText = Selected(ctx.Lists.KeyCombo, kKeyCapacity);
  result.ChordName = Selected(ctx.Lists.ChordCombo, kChordNameCapacity);
  result.TuningName = Selected(ctx.Lists.TuningCombo, kTuningNameCapacity);
  if (result.KeyText.empty() || result.ChordName.empty() || result.TuningName.empty()) return std::nullopt;
  result.StructureText = ctx.Profile.GetString("Chords", result.ChordName, "", kDefinitionCapacity);
  result.Fretboard = TFretboard(ctx.Profile.GetString("Tunings", result.TuningName, "", kDefinitionCapacity));

  const TNote note;
  IntervalList intervals;
  note.ParseIntervalList(result.StructureText, intervals);
  options.strict = ctx.Run.StrictMode != 0;
  result.Shapes = SearchShapes(note.ParseNote(result.KeyText), intervals, result.Fretboard, options);
  return result;
}

}  // namespace fretwise
