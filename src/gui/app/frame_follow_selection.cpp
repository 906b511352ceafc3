// The view and the selection: followed at once, or marked stale until Calculate.
#include <QComboBox>
#include <QLabel>

#include "core/context.h"
#include "core/settings/tuning_watch.h"
#include "core/view/calculate.h"
#include "gui/app/chord_frame.h"
#include "gui/view/chord_client.h"

namespace fretwise::gui {

void TChordFrame::SelectionChanged() { followSelection_.start(); }

void TChordFrame::FollowSelection() {
  Context& ctx = Ctx();
  // A typed slash bass belongs to the key and chord it selected.
  if (!ctx.Run.SymbolBass.Of(ReadSelection(ctx.Lists))) ctx.Run.SymbolBass = TypedBass{};
  if (ctx.Settings.FollowSelection == 0) {
    ShowStale();
    return;
  }
  // The root strings of a newly chosen tuning first, as the watch would give them.
  FollowSelectedTuning(ctx.Profile, ctx.Lists, lastTuningName_);
  if (ctx.Run.Calculated && ReadSelection(ctx.Lists) == ctx.Calculation.Selection) return;
  CalculateSilently();
}

void TChordFrame::CalculateRestored() {
  followSelection_.stop();
  FollowSelection();
}

void TChordFrame::CalculateSilently() {
  Context& ctx = Ctx();
  CalculateVoicings(ctx, false, shapes_.Panel() != nullptr);
  finder_.RepaintAll();
  ShowCalculation();
}

void TChordFrame::ShowStale() {
  if (!staleNote_) return;
  const Context& ctx = Ctx();
  const bool follows = ctx.Settings.FollowSelection != 0;
  const bool changed = ctx.Run.Calculated && ReadSelection(ctx.Lists) != ctx.Calculation.Selection;
  staleNote_->setText(ctx.Run.Calculated ? tr("Selection changed: press Calculate (F5)")
                                         : tr("Nothing calculated yet: press Calculate (F5)"));
  staleNote_->setVisible(!follows && (changed || !ctx.Run.Calculated));
}

}  // namespace fretwise::gui
