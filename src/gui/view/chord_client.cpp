#include "gui/view/chord_client.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "core/context.h"
#include "gui/view/qpainter_canvas.h"

namespace fretwise::gui {

TChordClient::TChordClient(Context& ctx, QWidget* parent) : QAbstractScrollArea(parent), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Fretwise"));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalScrollBar()->setRange(0, 0);
  QPalette background = viewport()->palette();
  background.setColor(QPalette::Window, Qt::white);
  viewport()->setPalette(background);
  viewport()->setAutoFillBackground(true);
  // The drawing does not depend on the width: when the scroll bar narrows the
  // viewport nothing needs repainting (a repaint would recompute and silence
  // the chord the Calculate just started).
  viewport()->setAttribute(Qt::WA_StaticContents);
}

PaintOutcome TChordClient::PaintOn(QPainter& painter) {
  QPainterCanvas canvas(painter);
  return PaintFretboardView(ctx_, canvas);
}

void TChordClient::paintEvent(QPaintEvent* event) {
  const int scrolled = verticalScrollBar()->value();
  // Only blank beyond the last drawing (the strip a hidden scroll bar leaves):
  // the background fill has cleared it, and a recompute would cut the chord.
  if (!drawn_.isNull() && !event->region().intersects(drawn_.translated(0, -scrolled))) return;
  QPainter painter(viewport());
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(0, -scrolled);
  QPainterCanvas canvas(painter);
  const PaintOutcome outcome = PaintFretboardView(ctx_, canvas);
  drawn_ = QRect();
  if (!outcome.drawn || !outcome.complete || ctx_.Run.Printing) return;
  drawn_ = canvas.DrawnBounds() | QRect(0, 0, 1, outcome.contentHeight);
  // Showing or hiding the bar re-lays the viewport out: not inside its own paint.
  const int height = outcome.contentHeight;
  QMetaObject::invokeMethod(this, [this, height] { UpdateScrollBar(height); }, Qt::QueuedConnection);
  emit CalculatedViewPainted();
}

void TChordClient::UpdateScrollBar(int contentHeight) {
  contentHeight_ = contentHeight;
  QScrollBar* bar = verticalScrollBar();
  const int windowHeight = viewport()->height();
  if (contentHeight > windowHeight) {
    // The last block can come up to the bottom of the window, no further.
    bar->setRange(0, contentHeight - windowHeight);
    bar->setPageStep(std::max(1, windowHeight));
    bar->setSingleStep(std::max<int>(1, ctx_.Settings.LineHeight));
    if (scrollBarShown_ == 0) {
      setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      bar->setValue(0);
      scrollBarShown_ = 1;
    }
  } else if (scrollBarShown_ == 1) {
    bar->setValue(0);
    bar->setRange(0, 0);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBarShown_ = 0;
  }
}

}  // namespace fretwise::gui
