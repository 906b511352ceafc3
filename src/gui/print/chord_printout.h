#pragma once
#include <QString>
#include <cstdint>

#include <optional>

#include "core/print/pagination.h"
#include "core/settings/settings.h"
#include "core/shapes/selection_shapes.h"
#include "core/shapes/shape_sheet.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace fretwise {
struct Context;
struct TRunState;
}  // namespace fretwise

namespace fretwise::gui {

class TChordClient;

// Screen units per inch: the view is laid out in these on paper as well.
inline constexpr int kViewUnitsPerInch = 96;

// The fretboard view as it would look on a screen as large as the paper: the
// view's own paint draws each page in view units, which the printer painter
// scales to the paper inch for inch. The view widget itself is never resized,
// so the screen is untouched by a print run.
class TChordPrintout {
 public:
  TChordPrintout(QString title, TChordClient& view, Context& ctx);

  const QString& Title() const { return title_; }
  TChordClient& View() const { return view_; }
  Context& Ctx() const { return ctx_; }

  // Lays the blocks out on pages the size of device (a printer, one page
  // of an image or drawing export): measures the display font
  // there as the page paints will, computes FirstPageBlocks, PageBlocks and
  // the page count, and stores the quotas in the run state. Each quota is at
  // least 1, so a page too small for a block prints one block, cut off at the
  // page's bottom.
  void BeginPrinting(QPaintDevice& device);
  // The sheet of chord diagrams printed after the blocks, on pages of its own.
  void AddShapes(ShapeResult shapes) { shapes_ = std::move(shapes); }
  // Pages 1 .. the page count of the last BeginPrinting.
  bool HasPage(int page) const;
  // The blocks' pages, then the shape sheet's.
  int PageCount() const { return pages_.PageCount + (shapes_ ? sheet_.pages : 0); }
  const Pagination& Pages() const { return pages_; }

  // Paints page (1 ..) of the kept calculation, with Printing set by the
  // caller; painter's state is left as it was.
  void PrintPage(int page, QPainter& painter);

 private:
  QString title_;
  TChordClient& view_;
  Context& ctx_;
  Pagination pages_;
  std::optional<ShapeResult> shapes_;
  ShapeSheetLayout sheet_;
  TSettings sheetSettings_;  // with the display font's measures on the device
  double scaleX_ = 1.0;
  double scaleY_ = 1.0;
  int pageWidth_ = 0;   // the printable page in view units
  int pageHeight_ = 0;
};

// Printing is set for its lifetime and cleared again whatever ends it.
class PrintingGuard {
 public:
  explicit PrintingGuard(TRunState& run);
  ~PrintingGuard();
  PrintingGuard(const PrintingGuard&) = delete;
  PrintingGuard& operator=(const PrintingGuard&) = delete;

 private:
  TRunState& run_;
};

// Runs the whole printout onto device (a QPrinter, a preview's printer, a
// QPdfWriter): Printing set for the run, the pagination, pages 1 .. the page
// count. False when the device cannot be painted on or refuses a new page.
bool RunPrintout(TChordPrintout& printout, QPagedPaintDevice& device);

}  // namespace fretwise::gui
