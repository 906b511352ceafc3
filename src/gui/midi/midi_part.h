#pragma once
#include <QString>

#include "core/midi/note_off_timer.h"

class QLabel;
class QStatusBar;

namespace fretwise::gui {

class TChordFrame;

// The frame's side of the MIDI output: the play and arpeggio toggles, what
// the status line says of the output, and the note-off timer that ends what
// a Calculate or a shape sounded.
class MidiPart {
 public:
  explicit MidiPart(TChordFrame& frame);
  MidiPart(const MidiPart&) = delete;
  MidiPart& operator=(const MidiPart&) = delete;

  void BuildStatus(QStatusBar& line, const QString& status);
  void ShowStatus(const QString& status);
  bool OutputOpen() const;

  void CmMidiPlay();
  void CmArpeggio();
  // The notes just played sound until the frame's note-off delay has passed.
  void HoldPlayedNotes();

 private:
  TChordFrame& frame_;
  NoteOffTimer noteOff_;
  QLabel* status_ = nullptr;
};

}  // namespace fretwise::gui
