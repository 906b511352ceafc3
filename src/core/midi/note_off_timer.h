#pragma once
#include "core/platform/scheduler.h"

namespace fretwise {

struct Context;

// A window's one-shot note-off timer, on the context's scheduler: when it
// fires, NoteOffDue. Starting it again restarts it; its owner's end cancels
// it. Without a scheduler it never fires.
class NoteOffTimer {
 public:
  explicit NoteOffTimer(Context& ctx) : ctx_(ctx) {}
  ~NoteOffTimer() { Stop(); }
  NoteOffTimer(const NoteOffTimer&) = delete;
  NoteOffTimer& operator=(const NoteOffTimer&) = delete;

  void Start(int milliseconds);
  void Stop();
  bool Pending() const { return pending_; }

 private:
  Context& ctx_;
  Scheduler* scheduler_ = nullptr;  // the one the pending task is on
  Scheduler::TaskId task_ = 0;
  bool pending_ = false;
};

}  // namespace fretwise
