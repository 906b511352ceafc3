#include "gui/view/qpainter_canvas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "gui/view/display_text.h"

namespace fretwise::gui {

namespace {

QFont::Weight WeightOf(int weight) {
  // 0 is "don't care": the normal weight.
  if (weight <= 0) return QFont::Normal;
  return static_cast<QFont::Weight>(std::clamp(weight, 1, 1000));
}

int CellHeight(const QFont& font, const QPaintDevice* device) { return QFontMetrics(font, device).height(); }

}  // namespace

QColor ToQColor(Colour colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

QFont FontFromDescription(const FontDescription& description, const QPaintDevice* device) {
  QFont font = QApplication::font();
  if (!description.face.empty()) font.setFamily(DisplayText(description.face));
  font.setWeight(WeightOf(description.weight));
  font.setItalic(description.italic);
  font.setUnderline(description.underline);
  font.setStrikeOut(description.strikeOut);
  const int height = description.height;
  if (height < 0) {
    font.setPixelSize(-height);
  } else if (height > 0) {
    // A cell height: start from that pixel size and scale until the font's
    // height (ascent + descent) is the cell asked for, or as close as it gets.
    int size = height;
    for (int step = 0; step < 4; ++step) {
      font.setPixelSize(std::max(1, size));
      const int cell = CellHeight(font, device);
      if (cell == height || cell <= 0) break;
      size = std::max(1, size * height / cell);
    }
  }
  return font;
}

QPainterCanvas::QPainterCanvas(QPainter& painter)
    : painter_(&painter), device_(painter.device()), font_(painter.font()) {}

QPainterCanvas::QPainterCanvas(QPaintDevice& device) : device_(&device), font_(QApplication::font()) {}

bool QPainterCanvas::SelectFont(const FontDescription& font) {
  font_ = FontFromDescription(font, device_);
  if (painter_) painter_->setFont(font_);
  return true;
}

FontMetrics QPainterCanvas::Metrics() {
  const QFontMetrics metrics(font_, device_);
  // The em size in device pixels; what the cell holds beyond it is internal leading.
  const int dpi = device_ ? device_->logicalDpiY() : 96;
  const int pixelSize = font_.pixelSize() > 0 ? font_.pixelSize()
                                              : static_cast<int>(font_.pointSizeF() * dpi / 72.0 + 0.5);
  FontMetrics result;
  result.height = metrics.height();
  result.externalLeading = std::max(0, metrics.leading());
  result.internalLeading = std::max(0, metrics.height() - pixelSize);
  result.averageCharWidth = metrics.averageCharWidth();
  result.maxCharWidth = metrics.maxWidth();
  return result;
}

void QPainterCanvas::SetTextColour(Colour colour) { textColour_ = ToQColor(colour); }

void QPainterCanvas::TextOut(int x, int y, std::string_view text) {
  if (!painter_) return;
  const QFontMetrics metrics(font_, device_);
  if (area_) {
    // Generous bounds: no character is wider than the font's widest (a byte is
    // at most one character) by more than a character's overhang, and none
    // reaches a line's height beyond its cell.
    const int widest = std::max(1, metrics.maxWidth());
    const int height = std::max(1, metrics.height());
    const QRect bounds(x - widest, y - height, (static_cast<int>(text.size()) + 2) * widest, 3 * height);
    if (!bounds.intersects(*area_)) return;
  }
  painter_->setPen(textColour_);
  painter_->drawText(x, y + metrics.ascent(), DisplayText(text));
}

int QPainterCanvas::TextWidth(std::string_view text) {
  return QFontMetrics(font_, device_).horizontalAdvance(DisplayText(text));
}

Canvas::PenId QPainterCanvas::CreatePen(int width, Colour colour) {
  const PenId id = nextPen_++;
  pens_[id] = QPen(ToQColor(colour), std::max(1, width), Qt::SolidLine, Qt::RoundCap);
  return id;
}

void QPainterCanvas::SelectPen(PenId pen) {
  if (pens_.count(pen)) selectedPen_ = pen;
}

void QPainterCanvas::DeletePen(PenId pen) {
  pens_.erase(pen);
  if (selectedPen_ == pen) selectedPen_ = 0;
}

void QPainterCanvas::Line(int x1, int y1, int x2, int y2) {
  if (!painter_) return;
  const auto pen = pens_.find(selectedPen_);
  painter_->setPen(pen != pens_.end() ? pen->second : QPen(Qt::black));
  // A one-pixel line along a row or a column lies on whole pixels: antialiased,
  // it would be smeared over two pixels at half strength.
  const bool crisp = painter_->pen().width() <= 1 && (x1 == x2 || y1 == y2) &&
                     painter_->testRenderHint(QPainter::Antialiasing);
  if (crisp) painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->drawLine(x1, y1, x2, y2);
  if (crisp) painter_->setRenderHint(QPainter::Antialiasing, true);
}

void QPainterCanvas::Disc(int x, int y, int diameter, Colour colour) {
  if (!painter_ || diameter <= 0) return;
  const QBrush brush = painter_->brush();
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(ToQColor(colour));
  const double radius = diameter / 2.0;
  painter_->drawEllipse(QPointF(x + 0.5, y + 0.5), radius, radius);
  painter_->setBrush(brush);
}

}  // namespace fretwise::gui
