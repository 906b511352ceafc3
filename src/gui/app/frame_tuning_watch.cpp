// The tuning watch: the root-string list follows a newly chosen tuning.
#include "core/context.h"
#include "core/settings/catalogue.h"
#include "gui/app/chord_frame.h"

namespace fretwise::gui {

namespace {
constexpr int kWatchPeriodMs = 250;
constexpr std::size_t kTuningNameCapacity = 36;
}  // namespace

void TChordFrame::TuningWatchTick() {
  tuningWatch_.stop();
  Context& ctx = Ctx();
  const std::string name = ctx.Lists.TuningCombo ? SelectedText(*ctx.Lists.TuningCombo, kTuningNameCapacity) : "";
  // Exact comparison: a change of case is another tuning.
  if (name != LastTuningName) {
    LastTuningName = name;
    FillRootStringsForTuning(ctx, name, kTuningNameCapacity);
  }
  tuningWatch_.start(kWatchPeriodMs);
}

}  // namespace fretwise::gui
