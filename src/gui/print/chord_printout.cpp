#include "gui/print/chord_printout.h"

#include <QPainter>
#include <algorithm>
#include <limits>

#include "core/context.h"
#include "core/view/fretboard_paint.h"
#include "core/view/view_look.h"
#include "gui/print/print_canvas.h"

namespace fretwise::gui {

namespace {

// Saturates instead of wrapping: 40000 becomes 32767, where a bare cast would give -25536.
std::int16_t Short(int value) {
  return static_cast<std::int16_t>(
      std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

TChordPrintout::TChordPrintout(QString title, TChordClient& view, Context& ctx)
    : title_(std::move(title)), view_(view), ctx_(ctx) {}

void TChordPrintout::BeginPrinting(QPaintDevice& device) {
  const int dpiX = std::max(1, device.logicalDpiX());
  const int dpiY = std::max(1, device.logicalDpiY());
  scaleX_ = static_cast<double>(dpiX) / kViewUnitsPerInch;
  scaleY_ = static_cast<double>(dpiY) / kViewUnitsPerInch;
  pageWidth_ = ScaleToViewUnits(device.width(), kViewUnitsPerInch, dpiX);
  pageHeight_ = ScaleToViewUnits(device.height(), kViewUnitsPerInch, dpiY);

  // The page paints measure the font on the printer, and the block height
  // follows the line height: both as the pages will have them.
  PrintCanvas measure(device);
  const std::optional<ViewMeasures> view = MeasureFretboardView(ctx_.Calculation, ctx_.Settings, measure);
  pages_ = view ? Paginate(pageHeight_, ctx_.Settings.PageTop, view->lineHeight, view->blockHeight, view->blocks)
                : Pagination{};
  TRunState& run = ctx_.Run;
  run.FirstPageBlocks = pages_.FirstPageBlocks;
  run.PageBlocks = pages_.PageBlocks;

  if (shapes_) {
    sheetSettings_ = PaperSettings(ctx_.Settings);
    if (sheetSettings_.DisplayFont) measure.SelectFont(*sheetSettings_.DisplayFont);
    const FontMetrics metrics = measure.Metrics();
    sheetSettings_.LineHeight = Short(metrics.height + metrics.externalLeading);
    sheetSettings_.CharWidth = Short(metrics.averageCharWidth);
    sheet_ = LayOutShapeSheet(sheetSettings_, *shapes_, pageWidth_, pageHeight_);
  }
}

void TChordPrintout::SetPrinting(bool on) { ctx_.Run.Printing = on; }

void TChordPrintout::PrintPage(int page, QPainter& painter) {
  const bool sheet = page > pages_.PageCount;
  painter.save();
  painter.scale(scaleX_, scaleY_);
  // What does not fit on the page (a block taller than the page) is cut off here.
  painter.setClipRect(0, 0, pageWidth_, pageHeight_, Qt::IntersectClip);
  PrintCanvas canvas(painter);
  if (sheet && shapes_) {
    if (sheetSettings_.DisplayFont) canvas.SelectFont(*sheetSettings_.DisplayFont);
    DrawShapeSheetPage(canvas, sheetSettings_, *shapes_, sheet_, page - pages_.PageCount);
  } else {
    PaintFretboardView(ctx_.Calculation, PaperSettings(ctx_.Settings), canvas,
                       PrintedPage{page, pages_.FirstPageBlocks, pages_.PageBlocks});
  }
  painter.restore();
}

PrintingGuard::PrintingGuard(TRunState& run) : run_(run) { run_.Printing = true; }

// Clears the flag rather than restoring its earlier value, so guards must not be nested on one run
// state.
PrintingGuard::~PrintingGuard() { run_.Printing = false; }

}  // namespace fretwise::gui
