/*
 * Runs delayed tasks as Qt timers, filed under the timer's id until Cancel or timerEvent kills the
 * timer and removes the entry.
 */
#include "gui/view/qt_scheduler.h"

#include <QTimerEvent>
#include <algorithm>

namespace fretwise::gui {

QtScheduler::QtScheduler(QObject* parent) : QObject(parent) {}

QtScheduler::~QtScheduler() {
  for (const auto& [id, task] : tasks_) killTimer(id);
}

Scheduler::TaskId QtScheduler::After(int milliseconds, std::function<void()> task) {
  const int id = startTimer(std::max(0, milliseconds), Qt::PreciseTimer);
  // startTimer gives 0 on failure: the task is then dropped and the caller gets that 0.
  if (id != 0) tasks_.emplace(id, std::move(task));
  return id;
}

void QtScheduler::Cancel(TaskId task) {
  const auto found = tasks_.find(task);
  if (found == tasks_.end()) return;
  killTimer(task);
  tasks_.erase(found);
}

void QtScheduler::timerEvent(QTimerEvent* event) {
  const auto found = tasks_.find(event->timerId());
  // Qt timers repeat until killed, so this is what makes a task run once.
  killTimer(event->timerId());
  if (found == tasks_.end()) return;
  // The task may schedule or cancel others; take it out first.
  auto task = std::move(found->second);
  tasks_.erase(found);
  task();
}

}  // namespace fretwise::gui
