#pragma once
#include <QAbstractScrollArea>
#include <cstdint>

#include "core/view/fretboard_paint.h"

class QPainter;

namespace fretwise {
struct Context;
}

namespace fretwise::gui {

// The fretboard view, the frame's client. Every paint draws the whole view of
// the last Calculate through the core, and only draws; the vertical scroll
// bar shows exactly while the content is taller than the window and scrolls
// exactly over the content.
class TChordClient : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TChordClient(Context& ctx, QWidget* parent = nullptr);

  // One paint of the view on painter (the screen, a printer page, an image),
  // with the painter's transformation as the caller set it.
  PaintOutcome PaintOn(QPainter& painter);

  // 1 while the scroll bar is shown for content taller than the window.
  std::int16_t ScrollBarShown() const { return scrollBarShown_; }
  // Content height of the last complete screen paint.
  int ContentHeight() const { return contentHeight_; }

 signals:
  // After each complete screen paint of a calculated view.
  void CalculatedViewPainted();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateScrollBar(int contentHeight, int lineHeight);

  const Context& ctx_;  // the view only reads
  std::int16_t scrollBarShown_ = 0;
  int contentHeight_ = 0;
};

}  // namespace fretwise::gui
