#pragma once
#include <functional>

namespace fretwise {

// Runs a task later on the caller's thread, without blocking the caller:
// the window's event loop, or a simple wait on the command line.
class Scheduler {
 public:
  using TaskId = int;
  virtual ~Scheduler() = default;
  virtual TaskId After(int milliseconds, std::function<void()> task) = 0;
  // Cancelling a task that already ran or was cancelled does nothing.
  virtual void Cancel(TaskId task) = 0;
};

}  // namespace fretwise
