// Calculate, STRICT, the MIDI toggles and the note-off timer.
#include <QAction>

#include "core/context.h"
#include "core/midi/play_notes.h"
#include "core/settings/catalogue.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"

namespace fretwise::gui {

void TChordFrame::CmCalculate() {
  Context& ctx = Ctx();
  ctx.Run.Calculated = 1;
  if (ChordFinder) CloseChordFinder();
  for (SelectionList* list : {ctx.Lists.KeyCombo, ctx.Lists.ChordCombo, ctx.Lists.TuningCombo, ctx.Lists.FretCombo}) {
    if (list) list->CloseDropDown();
  }
  if (ctx.Run.MidiOut != nullptr && ctx.Run.MidiPlay == 1) ctx.Run.PlayPending = 1;
  RedrawClient();
  // Also a request left from an earlier Calculate that no paint has served yet.
  if (ctx.Run.PlayPending == 1) noteOffTimer_.start(FrameNoteOffDelay(ctx.Settings));
}

void TChordFrame::CmStrict() {
  Ctx().Run.StrictMode = Action(CM_STRICT)->isChecked() ? 1 : 0;
  StrictChange(Ctx());
  RedrawClient();
}

void TChordFrame::CmMidiPlay() { Ctx().Run.MidiPlay = Action(CM_MIDIPLAY)->isChecked() ? 1 : 0; }

void TChordFrame::CmArpeggio() { Ctx().Run.Arpeggio = Action(CM_ARPEGGIO)->isChecked() ? 1 : 0; }

void TChordFrame::NoteOffTick() {
  noteOffTimer_.stop();
  NoteOffDue(Ctx());
}

}  // namespace fretwise::gui
