#pragma once
#include <functional>

#include "core/platform/scheduler.h"

namespace fretwise {

// An arpeggio under way: the next play-list entry to send, the scheduled
// task that sends it, and what is to happen once every note has been sent.
struct ArpeggioState {
  bool running = false;
  int next = 0;
  Scheduler::TaskId task = 0;
  std::function<void()> whenSent;  // the caller's, e.g. to start its note-off timer
  bool silenceWhenSent = false;     // a note-off fell due while notes were still to go
};

}  // namespace fretwise
