#pragma once
#include <functional>
#include <map>
#include <utility>

#include "core/platform/scheduler.h"

namespace fretwise::testing {

// A scheduler whose clock moves only when the test says so: Advance runs, in
// time order, every task that falls due (including tasks those schedule).
class ManualScheduler : public Scheduler {
 public:
  TaskId After(int milliseconds, std::function<void()> task) override {
    const TaskId id = ++lastId_;
    tasks_.emplace(std::make_pair(now_ + (milliseconds > 0 ? milliseconds : 0), id), std::move(task));
    return id;
  }
  void Cancel(TaskId task) override {
    std::erase_if(tasks_, [task](const auto& entry) { return entry.first.second == task; });
  }

  void Advance(long long milliseconds) {
    const long long until = now_ + milliseconds;
    while (!tasks_.empty() && tasks_.begin()->first.first <= until) {
      auto first = tasks_.begin();
      now_ = first->first.first;
      std::function<void()> task = std::move(first->second);
      tasks_.erase(first);
      task();
    }
    now_ = until;
  }
  long long Now() const { return now_; }
  std::size_t Pending() const { return tasks_.size(); }

 private:
  long long now_ = 0;
  TaskId lastId_ = 0;
  std::map<std::pair<long long, TaskId>, std::function<void()>> tasks_;
};

}  // namespace fretwise::testing
