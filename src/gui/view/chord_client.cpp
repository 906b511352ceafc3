#include "gui/view/chord_client.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "core/context.h"
#include "core/view/calculate.h"
#include "gui/view/qpainter_canvas.h"
#include "gui/view/screen_look.h"

namespace fretwise::gui {

TChordClient::TChordClient(Context& ctx, QWidget* parent) : QAbstractScrollArea(parent), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Fretwise"));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalScrollBar()->setRange(0, 0);
  horizontalScrollBar()->setRange(0, 0);
  // The paint lays its own paper, the desktop's or white, over every pixel it
  // is asked for (a palette change repaints).
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

PaintOutcome TChordClient::PaintOn(QPainter& painter, std::optional<QRect> area, const TSettings* colours) {
  QPainterCanvas canvas(painter);
  if (area) canvas.DrawOnly(*area);
  // The one look at the settings file: an edit shows at the next repaint.
  if (KeepCurrent(ctx_.Calculation, ctx_.Profile, SearchSettingsOf(ctx_))) emit CalculationRenewed();
  return PaintFretboardView(ctx_.Calculation, colours ? *colours : ctx_.Settings, canvas, viewport()->width());
}

void TChordClient::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
  painter.translate(-scrolled);
  const QRect area = event->rect().translated(scrolled);
  const ViewLook look = ScreenLookOf(ctx_.Settings, *viewport());
  painter.fillRect(area, ToQColor(look.paper));
  const PaintOutcome outcome = PaintOn(painter, area, &look.settings);
  if (!outcome.drawn || !outcome.complete || ctx_.Run.Printing) return;
  // Showing or hiding a bar re-lays the viewport out: not inside its own paint.
  QMetaObject::invokeMethod(this, [this, outcome] { UpdateScrollBars(outcome); }, Qt::QueuedConnection);
  emit CalculatedViewPainted();
}

void TChordClient::UpdateScrollBars(const PaintOutcome& outcome) {
  contentHeight_ = outcome.contentHeight;
  contentWidth_ = outcome.contentWidth;
  const int step = outcome.lineHeight;
  scrollBarShown_ = FollowContent(Qt::Vertical, outcome.contentHeight, viewport()->height(), step, scrollBarShown_ == 1)
                        ? 1
                        : 0;
  horizontalBarShown_ =
      FollowContent(Qt::Horizontal, outcome.contentWidth, viewport()->width(), step, horizontalBarShown_);
}

bool TChordClient::FollowContent(Qt::Orientation along, int content, int window, int step, bool shown) {
  QScrollBar& bar = along == Qt::Vertical ? *verticalScrollBar() : *horizontalScrollBar();
  auto setPolicy = [&](Qt::ScrollBarPolicy policy) {
    if (along == Qt::Vertical) {
      setVerticalScrollBarPolicy(policy);
    } else {
      setHorizontalScrollBarPolicy(policy);
    }
  };
  if (content > window) {
    // The content's far edge can come up to the window's, no further.
    bar.setRange(0, content - window);
    bar.setPageStep(std::max(1, window));
    bar.setSingleStep(std::max(1, step));
    if (!shown) {
      setPolicy(Qt::ScrollBarAlwaysOn);
      bar.setValue(0);
    }
    return true;
  }
  if (shown) {
    bar.setValue(0);
    bar.setRange(0, 0);
    setPolicy(Qt::ScrollBarAlwaysOff);
  }
  return false;
}

}  // namespace fretwise::gui
