#include "gui/app/lean_fusion_style.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <array>
#include <cmath>
#include <optional>

namespace fretwise::gui {

namespace {

// Where Qt's common style keeps the overflow arrows, one PNG file for each
// size; sizes it does not have are skipped.
constexpr QLatin1StringView kImages(":/qt-project.org/styles/commonstyle/images/");
constexpr std::array kSizes{5, 8, 10, 16, 20, 32, 64, 128};

QIcon PngIcon(QLatin1StringView stem) {
  QIcon icon;
  for (const int size : kSizes) {
    QFile file(kImages + stem + QString::number(size) + QLatin1String(".png"));
    if (!file.open(QIODevice::ReadOnly)) continue;
    QImageReader reader(&file, "png");
    // With the format given and detection off, only the built-in PNG reader is asked.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

// Qt's raster engine hands a fill of 96 spans or more to its thread pool, 64
// spans a task, and waits for the tasks. A translucent one-pixel line, as
// Fusion draws along each toolbar, is one span per pixel: every paint of the
// main toolbar made 36 hand-offs, each waiting for a pool thread to wake
// (2-3 ms at the window's first paint). Drawn in tiles under 96 pixels a side,
// no fill reaches that length. Only at a scale of 1: scaled, the lines are
// filled shapes of one span a row, and tile edges could fall between pixels.
// Only for elements that set no clip of their own: one that replaces the clip
// would be drawn whole in every tile.
constexpr int kTile = 95;

template <typename Draw>
void DrawInTiles(QPainter& painter, const QRect& rect, const Draw& draw) {
  const QTransform device = painter.deviceTransform();
  const bool onePixelOne = device.type() <= QTransform::TxTranslate && std::floor(device.dx()) == device.dx() &&
                           std::floor(device.dy()) == device.dy();
  if (!onePixelOne || (rect.width() <= kTile && rect.height() <= kTile)) {
    draw();
    return;
  }
  for (int y = rect.top(); y <= rect.bottom(); y += kTile) {
    for (int x = rect.left(); x <= rect.right(); x += kTile) {
      painter.save();
      painter.setClipRect(QRect(x, y, kTile, kTile), Qt::IntersectClip);
      draw();
      painter.restore();
    }
  }
}

class LeanFusionStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element != CE_ToolBar || !painter) return QProxyStyle::drawControl(element, option, painter, widget);
    DrawInTiles(*painter, option->rect, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
  }

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    const bool rtl = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const QIcon* icon = nullptr;
    if (which == SP_ToolBarHorizontalExtensionButton) {
      icon = rtl ? &Cached(horizontalRtl_, "toolbar-ext-h-rtl-") : &Cached(horizontal_, "toolbar-ext-h-");
    } else if (which == SP_ToolBarVerticalExtensionButton) {
      icon = &Cached(vertical_, "toolbar-ext-v-");
    }
    if (icon && !icon->isNull()) return *icon;
    return QProxyStyle::standardIcon(which, option, widget);
  }

 private:
  static const QIcon& Cached(std::optional<QIcon>& slot, const char* stem) {
    if (!slot) slot = PngIcon(QLatin1StringView(stem));
    return *slot;
  }

  mutable std::optional<QIcon> horizontal_;
  mutable std::optional<QIcon> horizontalRtl_;
  mutable std::optional<QIcon> vertical_;
};

}  // namespace

QStyle* NewLeanFusionStyle() { return new LeanFusionStyle(QStyleFactory::create(QStringLiteral("fusion"))); }

void UseLeanFusionStyle() {
  QStyle* current = QApplication::style();
  if (dynamic_cast<LeanFusionStyle*>(current)) return;
  if (current->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return;
  QApplication::setStyle(NewLeanFusionStyle());
}

}  // namespace fretwise::gui
