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
  ctx.Run.Calculated = true;
  if (ChordFinder) CloseChordFinder();
  for (SelectionList* list : {ctx.Lists.KeyCombo, ctx.Lists.ChordCombo, ctx.Lists.TuningCombo, ctx.Lists.FretCombo}) {
    if (list) list->CloseDropDown();
  }
  if (ctx.Run.MidiOut != nullptr && ctx.Run.MidiPlay) ctx.Run.PlayPending = true;
  RedrawClient();
  // Also a request left from an earlier Calculate that no paint has served yet.
  if (ctx.Run.PlayPending) noteOffTimer_.start(FrameNoteOffDelay(ctx.Settings));
}

void TChordFrame::CmStrict() {
  Ctx().Run.StrictMode = Action(CM_STRICT)->isChecked();
  StrictChange(Ctx());
  RedrawClient();
}

void TChordFrame::CmMidiPlay() { Ctx().Run.MidiPlay = Action(CM_MIDIPLAY)->isChecked(); }

void TChordFrame::CmArpeggio() { Ctx().Run.Arpeggio = Action(CM_ARPEGGIO)->isChecked(); }

void TChordFrame::NoteOffTick() {
  noteOffTimer_.stop();
  NoteOffDue(Ctx());
}

}  // namespace fretwise::gui
