#include "gui/view/chord_client.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "core/context.h"
#include "core/midi/play_notes.h"
#include "core/shapes/play_shape.h"
#include "core/view/calculate.h"
#include "gui/access/view_accessible.h"
#include "gui/view/qpainter_canvas.h"
#include "gui/view/screen_look.h"
#include "gui/view/screen_scale.h"

namespace fretwise::gui {

TChordClient::TChordClient(Context& ctx, QWidget* parent)
    : QAbstractScrollArea(parent), ctx_(ctx), noteOff_(ctx) {
  setWindowTitle(tr("Fretwise"));
  setFocusPolicy(Qt::StrongFocus);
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
  if (KeepCurrent(ctx_.Calculation, ctx_.Profile, SearchSettingsOf(ctx_))) {
    FollowCalculation();
    // Not from inside the paint: a screen reader reads the tables again.
    QMetaObject::invokeMethod(this, [this] { AnnounceCalculation(*this); }, Qt::QueuedConnection);
    emit CalculationRenewed();
  }
  return PaintFretboardView(ctx_.Calculation, colours ? *colours : PaperSettings(ctx_.Settings), canvas,
                            LayoutWidth());
}

double TChordClient::Scale() const { return ScreenScale(ctx_.Run); }

int TChordClient::LayoutWidth() const {
  return std::max(1, static_cast<int>(viewport()->width() / Scale()));
}

void TChordClient::FollowZoom() {
  // The bars follow at the next complete paint.
  viewport()->update();
}

void TChordClient::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
  painter.translate(-scrolled);
  painter.scale(Scale(), Scale());
  // Rounded outwards: at a zoom that is no whole number, no edge pixel is left unpainted.
  const QRect area =
      painter.worldTransform().inverted().mapRect(QRectF(event->rect())).toAlignedRect().adjusted(-1, -1, 1, 1);
  const ViewLook look = ScreenLookOf(ctx_.Settings, *viewport());
  painter.fillRect(area, ToQColor(look.paper));
  const PaintOutcome outcome = PaintOn(painter, area, &look.settings);
  if (outcome.drawn && CursorShown()) DrawCursor(painter);
  if (!outcome.drawn || !outcome.complete || ctx_.Run.Printing) return;
  // Showing or hiding a bar re-lays the viewport out: not inside its own paint.
  QMetaObject::invokeMethod(this, [this, outcome] { UpdateScrollBars(outcome); }, Qt::QueuedConnection);
  emit CalculatedViewPainted();
}

const KeptCalculation& TChordClient::Calculation() const { return ctx_.Calculation; }

void TChordClient::FollowCalculation() {
  const auto& voicings = ctx_.Calculation.Voicings;
  cursor_ = voicings ? FirstCursor(*voicings) : std::nullopt;
}

void TChordClient::ShowCalculated() {
  FollowCalculation();
  AnnounceCalculation(*this);
  viewport()->update();
}

void TChordClient::keyPressEvent(QKeyEvent* event) {
  struct KeyMove {
    int key;
    CursorMove move;
  };
  // Left and right as drawn: a left-handed board has its nut on the right.
  const bool mirrored = ctx_.Settings.LeftHanded;
  const KeyMove moves[] = {{Qt::Key_Left, mirrored ? CursorMove::Higher : CursorMove::Lower},
                           {Qt::Key_Right, mirrored ? CursorMove::Lower : CursorMove::Higher},
                           {Qt::Key_Up, CursorMove::StringAbove},
                           {Qt::Key_Down, CursorMove::StringBelow},
                           {Qt::Key_PageUp, CursorMove::PreviousBlock},
                           {Qt::Key_PageDown, CursorMove::NextBlock}};
  const auto& voicings = ctx_.Calculation.Voicings;
  if (voicings && cursor_ && event->modifiers() == Qt::NoModifier) {
    for (const KeyMove& entry : moves) {
      if (event->key() != entry.key) continue;
      const auto moved = MoveCursor(*voicings, *cursor_, entry.move);
      if (moved != cursor_) {
        cursor_ = moved;
        ScrollToCursor();
        viewport()->update();
        AnnounceViewCursor(*this);
      }
      event->accept();
      return;
    }
    if (event->key() == Qt::Key_Space) {
      if (PlayTone(ctx_.Player(), CursorNote(*voicings, *cursor_))) noteOff_.Start(FrameNoteOffDelay(ctx_.Settings));
      event->accept();
      return;
    }
  }
  QAbstractScrollArea::keyPressEvent(event);
}

std::optional<QRect> TChordClient::CursorBox(Canvas& canvas) const {
  if (!cursor_) return std::nullopt;
  const auto box = ViewCellBox(ctx_.Calculation, ctx_.Settings, canvas, LayoutWidth(), cursor_->block,
                               cursor_->string, cursor_->fret);
  if (!box) return std::nullopt;
  return QRect(QPoint(box->left, box->top), QPoint(box->right, box->bottom));
}

// A dashed frame in the highlight colour, apart from the solid frame of a
// played shape's notes.
void TChordClient::DrawCursor(QPainter& painter) const {
  QPainterCanvas canvas(painter);
  const auto box = CursorBox(canvas);
  if (!box) return;
  painter.save();
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box->adjusted(-2, -1, 2, 1));
  painter.restore();
}

void TChordClient::ScrollToCursor() {
  QPainterCanvas measure(*viewport());
  const auto logical = CursorBox(measure);
  if (!logical) return;
  const QRect box = ScaledUp(*logical, Scale());
  const int margin = 8;
  QScrollBar* bars[] = {verticalScrollBar(), horizontalScrollBar()};
  const int lows[] = {box.top() - margin, box.left() - margin};
  const int highs[] = {box.bottom() + margin, box.right() + margin};
  const int sizes[] = {viewport()->height(), viewport()->width()};
  for (int i = 0; i < 2; ++i) {
    QScrollBar& bar = *bars[i];
    if (lows[i] < bar.value()) bar.setValue(lows[i]);
    if (highs[i] > bar.value() + sizes[i]) bar.setValue(highs[i] - sizes[i]);
  }
}

bool TChordClient::CursorShown() const { return cursor_ && window()->focusWidget() == this; }

// The cursor shows while the view is its window's focus: a dialog that comes
// and goes changes the active window, not what the view shows.
void TChordClient::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  if (cursor_ && event->reason() != Qt::ActiveWindowFocusReason) viewport()->update();
  AnnounceViewCursor(*this);
}

void TChordClient::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  if (cursor_ && event->reason() != Qt::ActiveWindowFocusReason) viewport()->update();
}

void TChordClient::UpdateScrollBars(const PaintOutcome& outcome) {
  contentHeight_ = outcome.contentHeight;
  contentWidth_ = outcome.contentWidth;
  const double scale = Scale();
  const int step = static_cast<int>(outcome.lineHeight * scale);
  const int height = static_cast<int>(std::ceil(outcome.contentHeight * scale));
  const int width = static_cast<int>(std::ceil(outcome.contentWidth * scale));
  scrollBarShown_ = FollowContent(Qt::Vertical, height, viewport()->height(), step, scrollBarShown_ == 1) ? 1 : 0;
  horizontalBarShown_ = FollowContent(Qt::Horizontal, width, viewport()->width(), step, horizontalBarShown_);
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
  // Content of 900 in a window of 600 gives the range 0 to 300; content of exactly 600 needs no
  // bar.
  if (content > window) {
    // The content's far edge can come up to the window's, no further.
    bar.setRange(0, content - window);
    bar.setPageStep(std::max(1, window));
    bar.setSingleStep(std::max(1, step));
    // Only a bar that newly appears starts at 0; one already shown keeps its position, limited to
    // the new range.
    if (!shown) {
      setPolicy(Qt::ScrollBarAlwaysOn);
      bar.setValue(0);
    }
    return true;
  }
  if (shown) {
    // Back to 0 before the bar goes, or the content would stay shifted with no bar to move it
    // back.
    bar.setValue(0);
    bar.setRange(0, 0);
    setPolicy(Qt::ScrollBarAlwaysOff);
  }
  return false;
}

}  // namespace fretwise::gui
