// Calculate and STRICT.
#include <QAction>

#include "core/context.h"
#include "core/settings/catalogue.h"
#include "core/view/calculate.h"
#include "gui/app/chord_frame.h"
#include "gui/view/chord_client.h"
#include "gui/app/command_ids.h"

namespace fretwise::gui {

// The chord sounds from the command on and is held until the note-off timer
// fires; the paints that follow only draw what this computed.
void TChordFrame::CmCalculate() {
  Context& ctx = Ctx();
  finder_.Close();
  CloseDropDowns({ID_KEYCOMBO, ID_CHORDCOMBO, ID_TUNINGCOMBO, ID_FRETCOMBO});
  const CalculateOutcome outcome = CalculateVoicings(ctx, ctx.Run.MidiPlay, shapes_.Panel() != nullptr);
  ShowCalculation();
  if (outcome.played) midi_.HoldPlayedNotes();
}

void TChordFrame::RecalculateView() {
  Context& ctx = Ctx();
  if (ctx.Settings.FollowSelection != 0) {
    CalculateSilently();
    return;
  }
  Recalculate(ctx.Calculation, ctx.Profile, SearchSettingsOf(ctx));
  ShowCalculation();
}

void TChordFrame::ShowCalculation() {
  shapes_.ShowCalculated();
  client_->ShowCalculated();
  ShowStale();
}

void TChordFrame::CmStrict() {
  Ctx().Run.StrictMode = Action(CM_STRICT)->isChecked();
  StrictChange(Ctx().Profile, Ctx().Lists.ChordCombo, Ctx().Run.StrictMode, Ctx().Errors);
  RecalculateView();
}

}  // namespace fretwise::gui
