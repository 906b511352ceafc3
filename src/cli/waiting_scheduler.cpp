/*
 * Keeps tasks in a map sorted by due time and id, so the first entry is the next to run; negative
 * delays count as zero.
 */
#include "cli/waiting_scheduler.h"

#include <algorithm>
#include <thread>

namespace fretwise::cli {

Scheduler::TaskId WaitingScheduler::After(int milliseconds, std::function<void()> task) {
  const TaskId id = ++lastId_;
  queue_.emplace(std::make_pair(Clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0)), id),
                 std::move(task));
  return id;
}

void WaitingScheduler::Cancel(TaskId task) {
  std::erase_if(queue_, [task](const auto& entry) { return entry.first.second == task; });
}

void WaitingScheduler::RunAll() {
  while (!queue_.empty()) {
    auto first = queue_.begin();
    std::this_thread::sleep_until(first->first.first);
    // Moved out and erased before the call, because the task may itself change the queue through
    // After or Cancel.
    std::function<void()> task = std::move(first->second);
    queue_.erase(first);
    task();
  }
}

}  // namespace fretwise::cli
