#pragma once
#include <functional>

class QWidget;

namespace fretwise::gui {

// Runs task once, from the event loop, after widget's first paint has been
// done: work that can wait until the user sees the window waits that long.
// Dropped when the widget goes first.
void AfterFirstPaint(QWidget* widget, std::function<void()> task);

}  // namespace fretwise::gui
