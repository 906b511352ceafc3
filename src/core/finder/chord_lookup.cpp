#include "core/finder/chord_lookup.h"

#include <cstddef>
#include <string>
#include <vector>

#include "core/finder/pick_state.h"
#include "core/model/note.h"
#include "core/platform/selection_list.h"
#include "core/settings/private_profile.h"

namespace fretwise {

IntervalList DefinitionIntervals(std::string_view definition) {
  IntervalList list;
  TNote().ParseIntervalList(definition, list);
  SortIntervals(list);
  return list;
}

int LookUpChord(const IntervalList& intervals, const SelectionList& chords, const PrivateProfile& profile) {
  std::vector<std::string> candidates;
  // As in the shared name-list buffer: each name and its zero, then a final zero.
  std::size_t used = 1;
  const int count = chords.Count();
  for (int i = 0; i < count; ++i) {
    std::string name = chords.Text(i);
    if (name.empty()) break;  // an empty name ends the name list
    used += name.size() + 1;
    if (used > kSectionKeysCapacity) break;
    candidates.push_back(std::move(name));
  }
  // One read of the file for all candidates keeps a lookup over a full list cheap.
  const std::vector<std::string> definitions = profile.GetStrings("Chords", candidates, "", kDefinitionCapacity);
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    if (DefinitionIntervals(definitions[i]) == intervals) return static_cast<int>(i);
  }
  return -1;
}

std::optional<FinderResult> ResultText(const FinderPicks& picks, const SelectionList& chords,
                                       const PrivateProfile& profile) {
  if (picks.IntervalCount() == 0) return std::nullopt;
  TNote notes;
  FinderResult result;
  result.text = "Intervals: ";
  for (const IntervalCode v : picks.Intervals()) {
    if (v < 0) break;
    result.text += notes.IntervalName(v);
    result.text += ' ';
  }
  if (picks.IntervalCount() < 2) return result;

  const int found = LookUpChord(picks.Intervals(), chords, profile);
  if (found < 0) return result;
  std::string_view rootName = notes.NoteName(picks.RootNote());
  rootName.remove_suffix(1);  // the octave digit
  result.chord = std::string(rootName) + chords.Text(found);
  result.text += "(" + result.chord + ")";
  return result;
}

}  // namespace fretwise
