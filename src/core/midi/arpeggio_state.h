#pragma once
#include "core/platform/scheduler.h"

namespace fretwise {

// An arpeggio under way: the next play-list entry to send and the scheduled
// task that sends it.
struct ArpeggioState {
  bool running = false;
  int next = 0;
  Scheduler::TaskId task = 0;
};

}  // namespace fretwise
