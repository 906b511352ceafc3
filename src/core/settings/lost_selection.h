#pragma once
#include <string>
#include <vector>

#include "core/view/selection.h"

namespace fretwise {

// A chord or tuning selection that a rescan could not put back, and the
// entry selected in its place.
struct LostSelection {
  std::string list;  // "chord" or "tuning"
  std::string lost;
  std::string chosen;
};

// After a rescan: the chord and tuning lists that had an entry selected
// before (as before holds) and now have none select their first entry, so
// that the view can still be calculated. One row for each.
std::vector<LostSelection> SelectFirstWhereLost(const Selection& lists, const SelectionTexts& before);

// "Rescan: tuning Open Z is no longer in the file; Standard selected", the
// rows joined by "; "; empty for none.
std::string LostSelectionText(const std::vector<LostSelection>& lost);

}  // namespace fretwise
