/*
 * Supplies icons whose engine draws one SVG file on demand and keeps each result. A request for a
 * pixmap tries the kept drawings, then the build-time table, and only then parses the file; the
 * style then derives modes such as Disabled from that drawing. Painting and size queries both go
 * through pixmap, so they share the kept drawings.
 */
#include "gui/app/svg_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <memory>
#include <tuple>

#include "gui/app/prerendered_icons.h"
#include "gui/print_module/print_module.h"

namespace fretwise::gui {

namespace {

class SvgIconEngine final : public QIconEngine {
 public:
  explicit SvgIconEngine(QString file) : file_(std::move(file)) {}

  // The copy gets only the path: it starts with no kept drawings and parses for itself if it has
  // to.
  QIconEngine* clone() const override { return new SvgIconEngine(file_); }
  QString key() const override { return QStringLiteral("svg"); }
  // The table is asked first, so a prerendered file is not parsed just to learn that it is valid.
  bool isNull() override { return !IsPrerendered(file_) && Parsed() == nullptr; }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const QPixmap drawn = pixmap(size, mode, state);
    return drawn.isNull() ? QSize() : drawn.size();
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    QSize size = rect.size();
    // Asks for device pixels: a 20 by 20 rect on a device of ratio 2 fetches a 40 by 40 drawing,
    // painted back into the same rect.
    if (painter->device()) size *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(size, mode, state));
  }

  // The drawing at size, kept. Every mode and state is drawn from the one
  // file; a mode other than Normal is the look's own rendering of it.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const auto key = std::make_tuple(size.width(), size.height(), static_cast<int>(mode), static_cast<int>(state));
    if (const auto kept = drawn_.find(key); kept != drawn_.end()) return kept->second;
    QImage image = PrerenderedDrawing(file_, size);
    if (image.isNull()) {
      if (QObject* parsed = Parsed()) image = DrawParsedSvg(*parsed, size);
    }
    // A failure is not kept in drawn_, but asking again does not parse again, as Parsed remembers
    // its attempt.
    if (image.isNull()) return {};
    QPixmap result = QPixmap::fromImage(image);
    // The style exists only with a QApplication; under a plainer application object each mode gets
    // the Normal drawing.
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
      QStyleOption option(0);
      option.palette = QGuiApplication::palette();
      const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, result, &option);
      if (!generated.isNull()) result = generated;
    }
    drawn_.emplace(key, result);
    return result;
  }

 private:
  // Null when the file is no valid SVG (or the print module is missing).
  QObject* Parsed() {
    // The flag, not the pointer, records the attempt, so a file that failed to parse is not tried
    // at each call.
    if (!parseTried_) parsed_ = ParseSvg(file_);
    parseTried_ = true;
    return parsed_.get();
  }

  QString file_;
  bool parseTried_ = false;
  std::unique_ptr<QObject> parsed_;
  std::map<std::tuple<int, int, int, int>, QPixmap> drawn_;
};

}  // namespace

QIcon SvgIcon(const QString& file) { return QIcon(new SvgIconEngine(file)); }

}  // namespace fretwise::gui
