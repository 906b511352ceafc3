#pragma once
#include <QObject>

class QToolBar;
class QWidget;

namespace fretwise::gui {

// A toolbar that overflows opens its hidden items as extra rows over the
// window's top. While it does, the widget below it keeps its content clear
// of them with a top margin, so the view is never covered; the margin goes
// when the toolbar folds back.
class ToolbarClearance : public QObject {
 public:
  // Lives as long as the toolbar; below shares the toolbar's parent and lays
  // its children out in its contents rectangle (not a frame: a frame keeps
  // its contents margins for its border).
  ToolbarClearance(QToolBar& toolbar, QWidget& below);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Update();

  QToolBar& toolbar_;
  QWidget& below_;
  int margin_ = 0;
};

}  // namespace fretwise::gui
