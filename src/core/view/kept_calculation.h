#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/model/note_types.h"
#include "core/shapes/selection_shapes.h"
#include "core/view/search_voicings.h"
#include "core/view/selection.h"

namespace fretwise {

class PrivateProfile;
class ProfileDocument;

// What a Calculate computed, kept so that the view's paints, the printout,
// the export and the shapes panel draw it without searching.
struct KeptCalculation {
  SelectionTexts Selection;              // the lists as the Calculate read them
  std::optional<VoicingResult> Voicings;  // none before a Calculate or for an empty text
  bool Strict = false;                   // the StrictMode searched with
  NoteList PlayList = EmptyList();       // the key's chord from octave 4 upward
  bool WithShapes = false;               // whether the shapes were asked for
  std::optional<ShapeResult> Shapes;
  // The frets of the shape played last (in the order of the tuning
  // definition, -1 muted), marked on the view until the next Calculate.
  std::vector<int> MarkedShape;
  // The settings file as the searches read it: a paint compares it with the
  // file as it stands now.
  std::shared_ptr<const ProfileDocument> Document;
};

// The voicings, the play list and, with withShapes, the shapes of selection,
// from one look at the settings file.
KeptCalculation CalculateSelection(const PrivateProfile& profile, const SearchSettings& with,
                                   const SelectionTexts& selection, bool withShapes);

// Searches kept's selection again with these settings (after STRICT, a
// Rescan, a change of capo or spelling); the marked shape stays. Nothing
// before a Calculate.
void Recalculate(KeptCalculation& kept, const PrivateProfile& profile, const SearchSettings& with);

// Before a paint: one stat() of the settings file tells whether it changed
// since kept was searched; when it did, Recalculate, and true. Nothing is
// looked at before a Calculate.
bool KeepCurrent(KeptCalculation& kept, const PrivateProfile& profile, const SearchSettings& with);

}  // namespace fretwise
