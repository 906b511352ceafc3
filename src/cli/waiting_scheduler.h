#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <utility>

#include "core/platform/scheduler.h"

namespace fretwise::cli {

// The command line's scheduler: tasks wait in a queue until RunAll, which
// sleeps until each one falls due and runs them in time order (tasks due at
// the same time in the order they were scheduled), including the tasks they
// schedule themselves.
class WaitingScheduler : public Scheduler {
 public:
  TaskId After(int milliseconds, std::function<void()> task) override;
  void Cancel(TaskId task) override;

  // Returns when no task is left.
  void RunAll();

 private:
  using Clock = std::chrono::steady_clock;
  // Keyed on the due time, then the id, so that equal times keep their order.
  std::map<std::pair<Clock::time_point, TaskId>, std::function<void()>> queue_;
  TaskId lastId_ = 0;
};

}  // namespace fretwise::cli
