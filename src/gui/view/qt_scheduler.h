#pragma once
#include <QObject>
#include <functional>
#include <map>

#include "core/platform/scheduler.h"

namespace fretwise::gui {

// The core's scheduler on the window's event loop: each task is a one-shot
// Qt timer of this object.
class QtScheduler : public QObject, public Scheduler {
  Q_OBJECT

 public:
  explicit QtScheduler(QObject* parent = nullptr);
  ~QtScheduler() override;

  TaskId After(int milliseconds, std::function<void()> task) override;
  void Cancel(TaskId task) override;

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  std::map<int, std::function<void()>> tasks_;
};

}  // namespace fretwise::gui
