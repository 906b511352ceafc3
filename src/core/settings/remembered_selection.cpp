#include "core/settings/remembered_selection.h"

#include <string>

#include "core/context.h"
#include "core/settings/catalogue.h"
#include "core/settings/parameter_values.h"
#include "core/settings/text_capacities.h"
#include "core/spelling/key_list.h"

namespace fretwise {

std::array<RememberedList, 4> RememberedLists(const Selection& lists) {
  return {{
      {lists.KeyCombo, ParameterKeyNamed("LastKey")},
      {lists.ChordCombo, ParameterKeyNamed("LastChord")},
      {lists.FretCombo, ParameterKeyNamed("LastFret")},
      {lists.TuningCombo, ParameterKeyNamed("LastTuning")},
  }};
}

void RestoreSelection(const PrivateProfile& profile, const Selection& lists) {
  std::string lastTuning;
  for (const auto& [list, key] : RememberedLists(lists)) {
    const std::string value = ReadParameterText(profile, key);
    if (list == lists.TuningCombo) lastTuning = value;
    if (value.empty() || list == nullptr) continue;
    // A key saved under another spelling finds its pitch in this one's list.
    list->Select(list == lists.KeyCombo ? FindKey(*list, value) : FindByPrefix(*list, value));
  }
  if (!lastTuning.empty() && !profile.GetString(kTuningsSection, lastTuning, "", kSelectionTextCapacity).empty()) {
    FillRootStringsForTuning(profile, lists.RootStringCombo, lastTuning, kSelectionTextCapacity);
  }
}

}  // namespace fretwise
