#include "core/settings/tuning_watch.h"

#include "core/context.h"
#include "core/settings/catalogue.h"
#include "core/settings/text_capacities.h"

namespace fretwise {

std::string WatchedTuningName(const SelectionList* tunings) { return SelectedText(tunings, kTuningWatchCapacity); }

void FollowSelectedTuning(const PrivateProfile& profile, const Selection& lists, std::string& lastTuningName) {
  std::string name = WatchedTuningName(lists.TuningCombo);
  if (name == lastTuningName) return;
  lastTuningName = std::move(name);
  FillRootStringsForTuning(profile, lists.RootStringCombo, lastTuningName, kTuningWatchCapacity);
}

}  // namespace fretwise
