#include "core/shapes/selection_shapes.h"

#include "core/model/note.h"
#include "core/platform/translation.h"
#include "core/settings/private_profile.h"
#include "core/settings/text_capacities.h"
#include "core/settings/tuning_definitions.h"
#include "core/shapes/shape_diagram.h"
#include "core/shapes/shape_search.h"
#include "core/view/search_voicings.h"

namespace fretwise {

std::string ShapeSheetTitle(const ShapeResult& result) {
  const std::string bass = result.BassText.empty() ? std::string() : "/" + WriteNote(result.BassText, result.Notation);
  const std::string chord = WriteNote(result.KeyText, result.Notation) + " " + result.ChordName + bass;
  if (result.Capo == 0) return FillArgs(Translated("Shapes", "Shapes of %1 on %2"), {chord, result.TuningName});
  return FillArgs(Translated("Shapes", "Shapes of %1 on %2, capo %3"),
                  {chord, result.TuningName, std::to_string(result.Capo)});
}

std::optional<ShapeResult> SearchShapesOf(const PrivateProfile& profile, const SearchSettings& with,
                                          const SelectionTexts& selection, ShapeOptions options) {
  ShapeResult result;
  result.KeyText = selection.Key;
  result.ChordName = selection.Chord;
  result.TuningName = selection.Tuning;
  if (result.KeyText.empty() || result.ChordName.empty() || result.TuningName.empty()) return std::nullopt;
  {
    // One look at the file for both definitions.
    const PrivateProfile::ReadScope oneLook(profile);
    result.StructureText = profile.GetString("Chords", result.ChordName, "", kDefinitionCapacity);
    const std::shared_ptr<const ProfileDocument> document = profile.Document();
    const TuningDefinition& tuning = document->Derived<TuningDefinitions>().Of(result.TuningName);
    result.Fretboard = tuning.fretboard.WithCapo(with.capo);
  }
  result.Spelling = with.spelling;
  result.Notation = with.notation;
  result.Capo = with.capo;
  result.MaxFret = options.maxFret;

  const TNote note;
  IntervalList intervals;
  note.ParseIntervalList(result.StructureText, intervals);
  options.strict = with.strict;
  ShapeList list = SearchShapes(note.ParseNote(result.KeyText), intervals, result.Fretboard, options);
  result.Shapes = std::move(list.shapes);
  result.Truncated = list.truncated;
  return result;
}

std::string ShapeLine(const ShapeResult& result, const Shape& shape) {
  const TNote names;
  std::string notes;
  std::string intervals;
  for (std::size_t s = 0; s < shape.frets.size(); ++s) {
    if (shape.frets[s] < 0) continue;
    notes += (notes.empty() ? "" : " ") + ShapeNoteName(result, shape.notes[s], shape.intervals[s], result.Notation);
    intervals += (intervals.empty() ? "" : " ") + std::string(names.IntervalName(shape.intervals[s]));
  }
  return ChordChart(shape) + "  " + notes + "  " + intervals;
}

std::string ShapeNoteName(const ShapeResult& result, NoteCode note, IntervalCode interval, NoteNotation notation) {
  if (note < 0) return "??";
  const int degree = IntervalDegree(TNote().IntervalName(interval));
  return WriteNote(SpelledNoteName(note, ToneName(note % 16, degree, result.KeyText, result.Spelling)), notation);
}

}  // namespace fretwise
