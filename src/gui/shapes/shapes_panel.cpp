#include "gui/shapes/shapes_panel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QHelpEvent>
#include <algorithm>

#include "core/context.h"
#include "core/shapes/courses.h"
#include "gui/access/shapes_accessible.h"
#include "gui/view/qpainter_canvas.h"
#include "gui/view/screen_look.h"
#include "gui/view/screen_scale.h"

namespace fretwise::gui {

namespace {

constexpr int kMargin = 8;
constexpr int kColumnsWanted = 3;

}  // namespace

ShapesPanel::ShapesPanel(Context& ctx, QWidget* parent) : QAbstractScrollArea(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("shapesPanel"));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFocusPolicy(Qt::StrongFocus);
  // The paint lays its own paper, the desktop's or white, over every pixel it
  // is asked for (a palette change repaints).
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

const std::optional<ShapeResult>& ShapesPanel::Result() const { return ctx_.Calculation.Shapes; }

void ShapesPanel::ShowCalculated() {
  current_ = 0;
  verticalScrollBar()->setValue(0);
  UpdateScrollBar();
  viewport()->update();
  AnnounceShapes(*this);
}

void ShapesPanel::SetLabels(DiagramLabels labels) {
  labels_ = labels;
  viewport()->update();
}

void ShapesPanel::Relayout() {
  UpdateScrollBar();
  viewport()->update();
}

DiagramGeometry ShapesPanel::Geometry() const {
  const int strings = Result() ? static_cast<int>(CoursesOf(Result()->Fretboard).size()) : 6;
  return DiagramGeometryOf(ctx_.Settings, strings, Result() ? DiagramRows(Result()->Shapes) : 4);
}

DiagramFlow ShapesPanel::Flow() const {
  return FlowDiagrams(Geometry(), static_cast<int>(viewport()->width() / Scale()) - 2 * kMargin);
}

double ShapesPanel::Scale() const { return ScreenScale(ctx_.Run); }

// Leaves two text lines for the title: with a LineHeight of 16 the diagrams start at 8 + 32 = 40.
int ShapesPanel::Top() const { return kMargin + 2 * ctx_.Settings.LineHeight; }

bool ShapesPanel::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip && Result()) {
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    for (int i = 0; i < static_cast<int>(Result()->Shapes.size()); ++i) {
      if (!DiagramRect(i).contains(at)) continue;
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                         QString::fromStdString(ShapeLine(*Result(), Result()->Shapes[i])), viewport());
      return true;
    }
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

QRect ShapesPanel::DiagramRect(int i) const {
  if (!Result() || i < 0 || i >= static_cast<int>(Result()->Shapes.size())) return {};
  const DiagramFlow flow = Flow();
  const DiagramGeometry at = Geometry();
  return ScaledUp(QRect(kMargin + flow.X(i), Top() + flow.Y(i), at.width, at.height), Scale())
      .translated(0, -verticalScrollBar()->value());
}

QSize ShapesPanel::sizeHint() const {
  const DiagramGeometry at = Geometry();
  const double scale = Scale();
  return {static_cast<int>((kColumnsWanted * at.width + 2 * kMargin) * scale) + verticalScrollBar()->sizeHint().width(),
          static_cast<int>(4 * at.height * scale)};
}

void ShapesPanel::UpdateScrollBar() {
  const int count = Result() ? static_cast<int>(Result()->Shapes.size()) : 0;
  const double scale = Scale();
  const int content = static_cast<int>((Top() + Flow().Rows(count) * Geometry().height + kMargin) * scale);
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, std::max(0, content - viewport()->height()));
  bar->setPageStep(std::max(1, viewport()->height()));
  bar->setSingleStep(std::max(1, static_cast<int>(Geometry().height * scale / 4)));
}

void ShapesPanel::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBar();
}

void ShapesPanel::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const ViewLook look = ScreenLookOf(ctx_.Settings, *viewport());
  painter.fillRect(event->rect(), ToQColor(look.paper));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (!Result()) return;
  painter.translate(0, -verticalScrollBar()->value());
  painter.scale(Scale(), Scale());
  QPainterCanvas canvas(painter);
  const TSettings& settings = look.settings;
  if (settings.DisplayFont) canvas.SelectFont(*settings.DisplayFont);
  canvas.SetTextColour(settings.FontColor);
  canvas.TextOut(kMargin, kMargin, ShapeSheetTitle(*Result()));
  if (Result()->Shapes.empty()) {
    canvas.TextOut(kMargin, Top(), NoShapeText(Result()->MaxFret));
    return;
  }
  const DiagramGeometry at = Geometry();
  const DiagramFlow flow = Flow();
  // Only the diagrams in the area to paint: a long list would otherwise lay
  // out every label of the sheet at each paint. A line's height of slack
  // keeps a frame or a label that reaches past its cell.
  const int slack = settings.LineHeight;
  const QRect area = painter.worldTransform().inverted().mapRect(event->rect()).adjusted(-slack, -slack, slack, slack);
  for (std::size_t i = 0; i < Result()->Shapes.size(); ++i) {
    const int index = static_cast<int>(i);
    const QRect cell(kMargin + flow.X(index), Top() + flow.Y(index), flow.cellWidth, flow.cellHeight);
    if (!area.intersects(cell)) continue;
    DrawShapeDiagram(canvas, settings, at, Result()->Shapes[i], cell.x(), cell.y(), labels_,
                     hasFocus() && index == current_);
  }
}

void ShapesPanel::mousePressEvent(QMouseEvent* event) {
  if (!Result()) return;
  for (int i = 0; i < static_cast<int>(Result()->Shapes.size()); ++i) {
    if (DiagramRect(i).contains(event->position().toPoint())) {
      MoveTo(i);
      emit ShapeChosen(i);
      return;
    }
  }
}

void ShapesPanel::MoveTo(int index) {
  if (!Result() || Result()->Shapes.empty()) return;
  current_ = std::clamp(index, 0, static_cast<int>(Result()->Shapes.size()) - 1);
  const QRect rect = DiagramRect(current_);
  QScrollBar* bar = verticalScrollBar();
  if (rect.top() < 0) bar->setValue(bar->value() + rect.top());
  if (rect.bottom() > viewport()->height()) bar->setValue(bar->value() + rect.bottom() - viewport()->height());
  viewport()->update();
  AnnounceCurrentShape(*this);
}

void ShapesPanel::keyPressEvent(QKeyEvent* event) {
  const int columns = Flow().columns;
  switch (event->key()) {
    case Qt::Key_Left: MoveTo(current_ - 1); break;
    case Qt::Key_Right: MoveTo(current_ + 1); break;
    case Qt::Key_Up: MoveTo(current_ - columns); break;
    case Qt::Key_Down: MoveTo(current_ + columns); break;
    case Qt::Key_Home:
      MoveTo(0);
      verticalScrollBar()->setValue(0);  // the sheet's title too
      break;
    case Qt::Key_End: MoveTo(Result() ? static_cast<int>(Result()->Shapes.size()) - 1 : 0); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Result() && !Result()->Shapes.empty()) emit ShapeChosen(current_);
      break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  event->accept();
}

void ShapesPanel::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void ShapesPanel::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

}  // namespace fretwise::gui
