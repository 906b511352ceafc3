#include "gui/app/lean_fusion_style.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <array>
#include <optional>

#include "gui/app/tiled_paint.h"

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

class LeanFusionStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element != CE_ToolBar || !painter) return QProxyStyle::drawControl(element, option, painter, widget);
    PaintInClippedTiles(*painter, option->rect,
                        [&](QPainter& tile) { QProxyStyle::drawControl(element, option, &tile, widget); });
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
