// The chord sheet module: the sheet's pages drawn with Qt on its offscreen
// platform and written as the window's Export writes its pages.
#include <QApplication>
#include <QFile>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "cli/sheet/chord_sheet_module.h"
#include "core/print/pagination.h"
#include "gui/print/page_export.h"
#include "gui/print/paged_printout.h"
#include "gui/print/print_canvas.h"

namespace fretwise::cli {

namespace {

std::int16_t Short(int value) {
  return static_cast<std::int16_t>(
      std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// The sheet in view units on the page, scaled to the device inch for inch,
// as the fretboard view's printout lays out its pages.
class SheetPrintout : public gui::PagedPrintout {
 public:
  SheetPrintout(const ChordSheet& sheet, const TSettings& settings) : sheet_(sheet), settings_(settings) {}

  QString Title() const override { return QString::fromStdString(sheet_.title); }

  void BeginPrinting(QPaintDevice& device) override {
    const int dpiX = std::max(1, device.logicalDpiX());
    const int dpiY = std::max(1, device.logicalDpiY());
    scaleX_ = static_cast<double>(dpiX) / gui::kViewUnitsPerInch;
    scaleY_ = static_cast<double>(dpiY) / gui::kViewUnitsPerInch;
    pageWidth_ = ScaleToViewUnits(device.width(), gui::kViewUnitsPerInch, dpiX);
    pageHeight_ = ScaleToViewUnits(device.height(), gui::kViewUnitsPerInch, dpiY);
    // The diagrams follow the display font as measured where they are drawn.
    gui::PrintCanvas measure(device);
    if (settings_.DisplayFont) measure.SelectFont(*settings_.DisplayFont);
    const FontMetrics metrics = measure.Metrics();
    settings_.LineHeight = Short(metrics.height + metrics.externalLeading);
    settings_.CharWidth = Short(metrics.averageCharWidth);
    layout_ = LayOutChordSheet(settings_, sheet_, pageWidth_, pageHeight_);
  }

  int PageCount() const override { return layout_.pages; }

  void PrintPage(int page, QPainter& painter) override {
    painter.save();
    painter.scale(scaleX_, scaleY_);
    painter.setClipRect(0, 0, pageWidth_, pageHeight_, Qt::IntersectClip);
    gui::PrintCanvas canvas(painter);
    if (settings_.DisplayFont) canvas.SelectFont(*settings_.DisplayFont);
    DrawChordSheetPage(canvas, settings_, sheet_, layout_, page);
    painter.restore();
  }

 private:
  const ChordSheet& sheet_;
  TSettings settings_;
  ChordSheetLayout layout_;
  double scaleX_ = 1.0;
  double scaleY_ = 1.0;
  int pageWidth_ = 0;
  int pageHeight_ = 0;
};

// Qt's fonts and painters need an application; the command line has no
// display, so it is made on the offscreen platform.
QApplication& Application() {
  static std::unique_ptr<QApplication> application = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt's notes on the session it runs in (no runtime folder over ssh, ...)
    // are no business of a command line; a failure to write is said anyway.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
      if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "fretwise-cli: %s\n", qPrintable(message));
    });
    static int argc = 1;
    static char name[] = "fretwise-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *application;
}

SheetExport ExportSheet(const ChordSheet& sheet, const TSettings& settings, const std::string& file) {
  Application();
  SheetPrintout printout(sheet, settings);
  const QString name = QFile::decodeName(file.c_str());
  const gui::ExportResult written = gui::ExportPrintout(printout, name);
  if (written.failure) return {0, *written.failure, {}};
  return {written.pages, {}, gui::ExportSummary(written, name).toStdString()};
}

}  // namespace

}  // namespace fretwise::cli

// What the module exports: the one symbol the program looks up.
extern "C" __attribute__((visibility("default"))) const fretwise::cli::SheetModuleFunctions fretwise_sheet_module{
    FRETWISE_VERSION, &fretwise::cli::ExportSheet};
