// Calculate, STRICT and the MIDI toggles.
#include <QAction>

#include "core/context.h"
#include "core/midi/play_notes.h"
#include "core/settings/catalogue.h"
#include "core/view/calculate.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"
#include "gui/shapes/shapes_panel.h"

namespace fretwise::gui {

// The chord sounds from the command on and is held until the note-off timer
// fires; the paints that follow only draw what this computed.
void TChordFrame::CmCalculate() {
  Context& ctx = Ctx();
  if (ChordFinder) CloseChordFinder();
  for (SelectionList* list : {ctx.Lists.KeyCombo, ctx.Lists.ChordCombo, ctx.Lists.TuningCombo, ctx.Lists.FretCombo}) {
    if (list) list->CloseDropDown();
  }
  const CalculateOutcome outcome = CalculateVoicings(ctx, ctx.Run.MidiPlay, shapes_ != nullptr);
  if (shapes_) shapes_->ShowCalculated();
  RedrawClient();
  if (outcome.played) noteOff_.Start(FrameNoteOffDelay(ctx.Settings));
}

void TChordFrame::RecalculateView() {
  Context& ctx = Ctx();
  Recalculate(ctx.Calculation, ctx.Profile, SearchSettingsOf(ctx));
  if (shapes_) shapes_->ShowCalculated();
  RedrawClient();
}

void TChordFrame::CmStrict() {
  Ctx().Run.StrictMode = Action(CM_STRICT)->isChecked();
  StrictChange(Ctx().Profile, Ctx().Lists.ChordCombo, Ctx().Run.StrictMode, Ctx().Errors);
  RecalculateView();
}

void TChordFrame::CmMidiPlay() { Ctx().Run.MidiPlay = Action(CM_MIDIPLAY)->isChecked(); }

void TChordFrame::CmArpeggio() { Ctx().Run.Arpeggio = Action(CM_ARPEGGIO)->isChecked(); }

}  // namespace fretwise::gui
