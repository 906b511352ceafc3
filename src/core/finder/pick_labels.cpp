#include "core/finder/pick_labels.h"

#include <cstdio>

#include "core/finder/pick_state.h"
#include "core/model/note.h"
#include "core/model/tokens.h"

namespace fretwise {

namespace {

constexpr int kColourEntries = 16;

}  // namespace

std::string RootPitchName(const FinderPicks& picks, NoteSpelling spelling) {
  const NoteCode root = picks.RootNote();
  return root < 0 ? std::string() : std::string(PlainPitchName(root % 16, spelling));
}

PickLabel PickLabelOf(const FinderPicks& picks, int s, bool intervalNames, NoteSpelling spelling,
                      NoteNotation notation) {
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
    const NoteCode note = notes.Transpose(picks.RootNote(), pick->value, false);
    label.text = note < 0 ? std::string("?")
                          : WriteNote(ToneName(note % 16, IntervalDegree(name), RootPitchName(picks, spelling), spelling),
                                      notation);
  }
  return label;
}

int DegreeColourIndex(std::string_view intervalName) {
  if (!intervalName.empty() && (intervalName.front() == '#' || intervalName.front() == 'b')) {
    intervalName.remove_prefix(1);
  }
  const int degree = LeadingNumber(intervalName);
  // Degrees start at 1 and entries at 0: "b9" loses its "b", reads as 9 and takes entry 8.
  return degree >= 1 && degree <= kColourEntries ? degree - 1 : -1;
}

std::string StringLabel(const FinderPicks& picks, int s, NoteSpelling spelling, NoteNotation notation) {
  char number[16];
  std::snprintf(number, sizeof number, "[%2d]", s);
  return std::string(number) + WriteNote(OpenNoteName(picks.Fretboard(), s, spelling), notation);
}

}  // namespace fretwise
