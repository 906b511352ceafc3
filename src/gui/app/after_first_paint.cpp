/*
 * Holds a task back with an event filter on the widget, which at the first paint event queues the
 * task and removes itself.
 */
#include "gui/app/after_first_paint.h"

#include <QEvent>
#include <QWidget>

namespace fretwise::gui {

namespace {

class FirstPaintFilter final : public QObject {
 public:
  FirstPaintFilter(QWidget* widget, std::function<void()> task) : QObject(widget), task_(std::move(task)) {
    widget->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !task_) return false;
    watched->removeEventFilter(this);
    // Queued: the paint in progress is finished and flushed first.
    QMetaObject::invokeMethod(watched, std::move(task_), Qt::QueuedConnection);
    // A moved-from std::function may still test as set; clearing it keeps the check above reliable
    // until the deferred delete runs.
    task_ = nullptr;
    deleteLater();
    return false;
  }

 private:
  std::function<void()> task_;
};

}  // namespace

void AfterFirstPaint(QWidget* widget, std::function<void()> task) { new FirstPaintFilter(widget, std::move(task)); }

}  // namespace fretwise::gui
