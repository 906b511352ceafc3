#include "gui/view/chord_client.h"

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
}

PaintOutcome TChordClient::PaintOn(QPainter& painter) {
  QPainterCanvas canvas(painter);
  return PaintFretboardView(ctx_, canvas);
}

void TChordClient::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(0, -verticalScrollBar()->value());
  const PaintOutcome outcome = PaintOn(painter);
  if (!outcome.drawn || !outcome.complete || ctx_.Run.Printing) return;
  // Showing or hiding the bar re-lays the viewport out: not inside its own paint.
  QMetaObject::invokeMethod(
      this, [this, outcome] { UpdateScrollBar(outcome.contentHeight, outcome.lineHeight); }, Qt::QueuedConnection);
  emit CalculatedViewPainted();
}

void TChordClient::UpdateScrollBar(int contentHeight, int lineHeight) {
  contentHeight_ = contentHeight;
  QScrollBar* bar = verticalScrollBar();
  const int windowHeight = viewport()->height();
  if (contentHeight > windowHeight) {
    // The last block can come up to the bottom of the window, no further.
    bar->setRange(0, contentHeight - windowHeight);
    bar->setPageStep(std::max(1, windowHeight));
    bar->setSingleStep(std::max(1, lineHeight));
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
