#include "core/midi/note_off_timer.h"

#include "core/context.h"
#include "core/midi/play_notes.h"

namespace fretwise {

void NoteOffTimer::Start(int milliseconds) {
  Stop();
  scheduler_ = ctx_.Timer;
  if (scheduler_ == nullptr) return;
  pending_ = true;
  task_ = scheduler_->After(milliseconds, [this] {
    pending_ = false;
    NoteOffDue(ctx_.Player());
  });
}

void NoteOffTimer::Stop() {
  if (pending_ && scheduler_ != nullptr) scheduler_->Cancel(task_);
  pending_ = false;
}

}  // namespace fretwise
