#pragma once
#include <QString>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace fretwise::gui {

// Screen units per inch: the view is laid out in these on paper as well.
inline constexpr int kViewUnitsPerInch = 96;

// Pages that can be printed and exported: the fretboard view's printout, a
// song's chord sheet.
class PagedPrintout {
 public:
  virtual ~PagedPrintout() = default;

  // Named in a PDF's or drawing's properties.
  virtual QString Title() const = 0;
  // While on, what paints the pages paints for paper.
  virtual void SetPrinting(bool /*on*/) {}
  // Lays the pages out on pages the size of device (a printer, one page of
  // an image or drawing export).
  virtual void BeginPrinting(QPaintDevice& device) = 0;
  // At least 1, after BeginPrinting.
  virtual int PageCount() const = 0;
  bool HasPage(int page) const { return page >= 1 && page <= PageCount(); }
  // Paints page (1 ..); painter's state is left as it was.
  virtual void PrintPage(int page, QPainter& painter) = 0;
};

// Printing is on for its lifetime and off again whatever ends it.
class PrintingScope {
 public:
  explicit PrintingScope(PagedPrintout& printout) : printout_(printout) { printout_.SetPrinting(true); }
  ~PrintingScope() { printout_.SetPrinting(false); }
  PrintingScope(const PrintingScope&) = delete;
  PrintingScope& operator=(const PrintingScope&) = delete;

 private:
  PagedPrintout& printout_;
};

// Runs the whole printout onto device (a QPrinter, a preview's printer, a
// QPdfWriter): printing on for the run, the layout, pages 1 .. the page
// count. False when the device cannot be painted on or refuses a new page.
bool RunPrintout(PagedPrintout& printout, QPagedPaintDevice& device);

}  // namespace fretwise::gui
