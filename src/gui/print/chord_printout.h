#pragma once
#include <QString>
#include <cstdint>

#include <optional>

#include "core/print/pagination.h"
#include "core/settings/settings.h"
#include "core/shapes/selection_shapes.h"
#include "core/shapes/shape_sheet.h"
#include "gui/print/paged_printout.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace fretwise {
struct Context;
struct TRunState;
}  // namespace fretwise

namespace fretwise::gui {

class TChordClient;

// The fretboard view as it would look on a screen as large as the paper: the
// view's own paint draws each page in view units, which the printer painter
// scales to the paper inch for inch. The view widget itself is never resized,
// so the screen is untouched by a print run.
class TChordPrintout : public PagedPrintout {
 public:
  TChordPrintout(QString title, TChordClient& view, Context& ctx);

  QString Title() const override { return title_; }
  // Printing in the run state, which the view's paint reads.
  void SetPrinting(bool on) override;
  TChordClient& View() const { return view_; }
  Context& Ctx() const { return ctx_; }

  // Lays the blocks out on pages the size of device (a printer, one page
  // of an image or drawing export): measures the display font
  // there as the page paints will, computes FirstPageBlocks, PageBlocks and
  // the page count, and stores the quotas in the run state. Each quota is at
  // least 1, so a page too small for a block prints one block, cut off at the
  // page's bottom.
  void BeginPrinting(QPaintDevice& device) override;
  // The sheet of chord diagrams printed after the blocks, on pages of its own.
  void AddShapes(ShapeResult shapes) { shapes_ = std::move(shapes); }
  // The blocks' pages, then the shape sheet's.
  int PageCount() const override { return pages_.PageCount + (shapes_ ? sheet_.pages : 0); }
  const Pagination& Pages() const { return pages_; }

  // Paints page (1 ..) of the kept calculation, with Printing set by the
  // caller; painter's state is left as it was.
  void PrintPage(int page, QPainter& painter) override;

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

}  // namespace fretwise::gui
