/*
 * Compares the selected tuning's name with the one the caller keeps and rebuilds the root-string
 * list on a difference.
 */
#include "core/settings/tuning_watch.h"

#include "core/context.h"
#include "core/settings/catalogue.h"
#include "core/settings/text_capacities.h"

namespace fretwise {

std::string WatchedTuningName(const Context& ctx) { return SelectedText(ctx.Lists.TuningCombo, kTuningWatchCapacity); }

void FollowSelectedTuning(Context& ctx, std::string& lastTuningName) {
  std::string name = WatchedTuningName(ctx);
  if (name == lastTuningName) return;
  // The rebuild below must read lastTuningName, as name is moved from here.
  lastTuningName = std::move(name);
  FillRootStringsForTuning(ctx, lastTuningName, kTuningWatchCapacity);
}

}  // namespace fretwise
