#include "gui/midi/midi_part.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "core/context.h"
#include "core/midi/play_notes.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"

namespace fretwise::gui {

MidiPart::MidiPart(TChordFrame& frame) : frame_(frame), noteOff_(frame.Ctx()) {}

void MidiPart::BuildStatus(QStatusBar& line, const QString& status) {
  status_ = new QLabel(status, &line);
  line.addPermanentWidget(status_);
}

void MidiPart::ShowStatus(const QString& status) {
  if (status_ != nullptr) status_->setText(status);
}

bool MidiPart::OutputOpen() const { return frame_.Ctx().Run.MidiOut != nullptr; }

void MidiPart::CmMidiPlay() { frame_.Ctx().Run.MidiPlay = frame_.Action(CM_MIDIPLAY)->isChecked(); }

void MidiPart::CmArpeggio() { frame_.Ctx().Run.Arpeggio = frame_.Action(CM_ARPEGGIO)->isChecked(); }

void MidiPart::HoldPlayedNotes() { noteOff_.Start(FrameNoteOffDelay(frame_.Ctx().Settings)); }

}  // namespace fretwise::gui
