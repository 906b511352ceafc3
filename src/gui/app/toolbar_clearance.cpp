/*
 * Recomputes the overlap of toolbar and lower widget whenever either one moves, resizes, shows or
 * hides, and turns it into a top contents margin.
 */
#include "gui/app/toolbar_clearance.h"

#include <QEvent>
#include <QToolBar>
#include <algorithm>

namespace fretwise::gui {

ToolbarClearance::ToolbarClearance(QToolBar& toolbar, QWidget& below)
    : QObject(&toolbar), toolbar_(toolbar), below_(below) {
  toolbar_.installEventFilter(this);
  below_.installEventFilter(this);
}

bool ToolbarClearance::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: Update(); break;
    default: break;
  }
  return false;
}

void ToolbarClearance::Update() {
  const QRect bar = toolbar_.geometry();
  const QRect below = below_.geometry();
  const bool over = toolbar_.isVisible() && bar.left() < below.right() && below.left() < bar.right();
  const int margin = over ? std::max(0, bar.bottom() + 1 - below.top()) : 0;
  if (margin == margin_) return;
  QMargins margins = below_.contentsMargins();
  // Replaces just the share added earlier, so a margin from elsewhere survives: a top of 35 with
  // margin_ 30 and a new margin of 0 returns to 5.
  margins.setTop(margins.top() - margin_ + margin);
  margin_ = margin;
  below_.setContentsMargins(margins);
}

}  // namespace fretwise::gui
