#include "gui/print/paged_printout.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

namespace fretwise::gui {

bool RunPrintout(PagedPrintout& printout, QPagedPaintDevice& device) {
  const PrintingScope printing(printout);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  printout.BeginPrinting(device);
  bool printed = true;
  for (int page = 1; printout.HasPage(page); ++page) {
    if (page > 1 && !device.newPage()) {
      printed = false;
      break;
    }
    printout.PrintPage(page, painter);
  }
  printed = painter.end() && printed;
  // Only a printer has a job state.
  if (const auto* printer = dynamic_cast<const QPrinter*>(&device)) {
    printed = printed && printer->printerState() != QPrinter::Error && printer->printerState() != QPrinter::Aborted;
  }
  return printed;
}

}  // namespace fretwise::gui
