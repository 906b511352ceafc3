#include "core/view/kept_calculation.h"

#include "core/settings/private_profile.h"

namespace fretwise {

KeptCalculation CalculateSelection(const PrivateProfile& profile, const SearchSettings& with,
                                   const SelectionTexts& selection, bool withShapes) {
  KeptCalculation kept;
  kept.Selection = selection;
  kept.WithShapes = withShapes;
  kept.Strict = with.strict;
  // The voicings and the shapes see the same state of the file.
  const PrivateProfile::ReadScope oneLook(profile);
  kept.Document = profile.Document();
  kept.Voicings = SearchVoicings(profile, with, selection);
  if (kept.Voicings) kept.PlayList = FinishPlayList(kept.Voicings->KeyNotes);
  if (withShapes) {
    ShapeOptions options = with.shapes;
    const bool slash = with.typedBass.Of(selection);
    if (slash) options.bassPitch = with.typedBass.Pitch;
    kept.Shapes = SearchShapesOf(profile, with, selection, options);
    if (kept.Shapes && slash) kept.Shapes->BassText = with.typedBass.Name;
  }
  return kept;
}

void Recalculate(KeptCalculation& kept, const PrivateProfile& profile, const SearchSettings& with) {
  if (!kept.Document) return;  // nothing calculated yet
  std::vector<int> marked = std::move(kept.MarkedShape);
  kept = CalculateSelection(profile, with, kept.Selection, kept.WithShapes);
  kept.MarkedShape = std::move(marked);
}

bool KeepCurrent(KeptCalculation& kept, const PrivateProfile& profile, const SearchSettings& with) {
  if (!kept.Document || profile.Document() == kept.Document) return false;
  Recalculate(kept, profile, with);
  return true;
}

}  // namespace fretwise
