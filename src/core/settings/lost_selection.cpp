#include "core/settings/lost_selection.h"

#include <utility>

#include "core/platform/selection_list.h"
#include "core/platform/translation.h"

namespace fretwise {

std::vector<LostSelection> SelectFirstWhereLost(const Selection& lists, const SelectionTexts& before) {
  const std::pair<SelectionList*, const std::string*> watched[] = {{lists.ChordCombo, &before.Chord},
                                                                   {lists.TuningCombo, &before.Tuning}};
  std::vector<LostSelection> lost;
  for (const auto& [list, was] : watched) {
    if (!list || was->empty() || list->SelectedIndex() >= 0 || list->Count() == 0) continue;
    list->Select(0);
    lost.push_back({list == lists.ChordCombo ? "chord" : "tuning", *was, list->Text(0)});
  }
  return lost;
}

std::string LostSelectionText(const std::vector<LostSelection>& lost) {
  std::string text;
  for (const LostSelection& row : lost) {
    const bool chord = row.list == "chord";
    const std::string said =
        chord
            ? FillArgs(Translated("Rescan", "chord %1 is no longer in the file; %2 selected"), {row.lost, row.chosen})
            : FillArgs(Translated("Rescan", "tuning %1 is no longer in the file; %2 selected"), {row.lost, row.chosen});
    text += text.empty() ? FillArgs(Translated("Rescan", "Rescan: %1"), {said}) : "; " + said;
  }
  return text;
}

}  // namespace fretwise
