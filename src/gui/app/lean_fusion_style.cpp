#include "gui/app/lean_fusion_style.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "gui/app/tiled_paint.h"

namespace fretwise::gui {

namespace {

// Where Qt's common style keeps the overflow arrows, one PNG file for each
// of a few sizes; sizes it does not have are skipped.
constexpr QLatin1StringView kImages(":/qt-project.org/styles/commonstyle/images/");
constexpr std::array kSizes{5, 8, 10, 16, 20, 32, 64, 128};

// Those files as one icon that reads only the file a drawing needs: the one
// Qt's own icon of all of them would draw from, the smallest as large as the
// size asked for, else the largest, by their own sizes (from their headers).
// Reading every file cost as much as the rest of the toolbar's style.
class PngSetIconEngine final : public QIconEngine {
 public:
  explicit PngSetIconEngine(QLatin1StringView stem) {
    for (const int side : kSizes) {
      QString path = kImages + stem + QString::number(side) + QLatin1String(".png");
      if (QFile::exists(path)) files_.push_back({std::move(path), {}, false});
    }
  }

  QIconEngine* clone() const override { return new PngSetIconEngine(*this); }
  bool isNull() override { return files_.empty(); }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const File* file = Best(size);
    if (!file) return {};
    QSize actual = file->size;
    if (actual.width() > size.width() || actual.height() > size.height()) actual.scale(size, Qt::KeepAspectRatio);
    return actual;
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (File* file = Best(size); file && !file->read) Read(*file);
    return read_.pixmap(size, 1.0, mode, state);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> sizes;
    if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
    KnowSizes();
    for (const File& file : files_) {
      if (!file.size.isEmpty()) sizes.append(file.size);
    }
    return sizes;
  }

 private:
  struct File {
    QString path;
    QSize size;  // from the header, once known
    bool read;
  };

  // With the format given and detection off, only the built-in PNG reader is asked.
  static void OnlyPng(QImageReader& reader) { reader.setAutoDetectImageFormat(false); }

  void KnowSizes() {
    if (sized_) return;
    sized_ = true;
    for (File& file : files_) {
      QFile data(file.path);
      if (!data.open(QIODevice::ReadOnly)) continue;
      QImageReader reader(&data, "png");
      OnlyPng(reader);
      file.size = reader.size();
    }
  }

  File* Best(const QSize& size) {
    KnowSizes();
    const qint64 wanted = qint64(size.width()) * size.height();
    File* best = nullptr;
    for (File& file : files_) {
      if (file.size.isEmpty()) continue;
      const qint64 area = qint64(file.size.width()) * file.size.height();
      if (!best) {
        best = &file;
        continue;
      }
      const qint64 bestArea = qint64(best->size.width()) * best->size.height();
      // As Qt's own icon: the smaller of two that are both large enough, else the larger.
      const bool bothLargeEnough = std::min(area, bestArea) >= wanted;
      if (bothLargeEnough ? area < bestArea : area > bestArea) best = &file;
    }
    return best;
  }

  void Read(File& file) {
    file.read = true;
    QFile data(file.path);
    if (!data.open(QIODevice::ReadOnly)) return;
    QImageReader reader(&data, "png");
    OnlyPng(reader);
    const QImage image = reader.read();
    if (!image.isNull()) read_.addPixmap(QPixmap::fromImage(image));
  }

  std::vector<File> files_;  // by size
  bool sized_ = false;
  QIcon read_;  // the files read so far
};

QIcon PngIcon(QLatin1StringView stem) { return QIcon(new PngSetIconEngine(stem)); }

// Takes a vertical scroll bar's paint event before the bar does, and hands it
// to the bar once for each band of rows (see tiled_paint.h).
class ScrollBarBands final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (!bar || bar->orientation() != Qt::Vertical) return false;
    // Straight to the bar: the event has been through the filters once.
    QObject* target = bar;
    return PaintInRowBands(*bar, [&] { target->event(event); });
  }
};

class LeanFusionStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element != CE_ToolBar || !painter) return QProxyStyle::drawControl(element, option, painter, widget);
    PaintInClippedTiles(*painter, option->rect,
                        [&](QPainter& tile) { QProxyStyle::drawControl(element, option, &tile, widget); });
  }

  using QProxyStyle::polish;
  using QProxyStyle::unpolish;

  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    if (qobject_cast<QScrollBar*>(widget)) widget->installEventFilter(&scrollBarBands_);
  }

  void unpolish(QWidget* widget) override {
    if (qobject_cast<QScrollBar*>(widget)) widget->removeEventFilter(&scrollBarBands_);
    QProxyStyle::unpolish(widget);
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
  ScrollBarBands scrollBarBands_;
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
