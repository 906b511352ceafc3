#include "core/finder/pick_labels.h"

#include <cstdio>

#include "core/finder/pick_state.h"
#include "core/model/note.h"
#include "core/model/tokens.h"

namespace fretwise {

namespace {

constexpr int kColourEntries = 16;

}  // namespace

PickLabel PickLabelOf(const FinderPicks& picks, int s, bool intervalNames) {
  const auto pick = picks.PickOf(s);
  if (!pick) return {"X", 0, -1};
  TNote notes;
  const std::string_view name = notes.IntervalName(pick->value);
  PickLabel label;
  label.position = pick->position;
  label.colourIndex = DegreeColourIndex(name);
  if (intervalNames) {
    label.text = name;
  } else {
    std::string_view pitch = notes.NoteName(notes.Transpose(picks.RootNote(), pick->value, false));
    pitch.remove_suffix(1);  // the octave digit
    label.text = pitch;
  }
  return label;
}

int DegreeColourIndex(std::string_view intervalName) {
  if (!intervalName.empty() && (intervalName.front() == '#' || intervalName.front() == 'b')) {
    intervalName.remove_prefix(1);
  }
  const int degree = LeadingNumber(intervalName);
  return degree >= 1 && degree <= kColourEntries ? degree - 1 : -1;
}

std::string StringLabel(const FinderPicks& picks, int s) {
  char number[16];
  std::snprintf(number, sizeof number, "[%2d]", s);
  return std::string(number) + std::string(TNote().NoteName(picks.Fretboard().NoteAt(s, 0)));
}

}  // namespace fretwise
