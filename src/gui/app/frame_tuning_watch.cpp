// The tuning watch: the root-string list follows a newly chosen tuning.
#include "core/context.h"
#include "core/settings/tuning_watch.h"
#include "gui/app/chord_frame.h"

namespace fretwise::gui {

void TChordFrame::TuningWatchTick() {
  tuningWatch_.stop();
  FollowSelectedTuning(Ctx().Profile, Ctx().Lists, lastTuningName_);
  tuningWatch_.start(kTuningWatchPeriod);
}

}  // namespace fretwise::gui
