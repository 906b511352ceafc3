// The functions over Qt's print support and SVG classes themselves: in the
// module, and linked into the tests.
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include "gui/print_module/print_module.h"
#include "gui/print_module/svg_render.h"

namespace fretwise::gui {

// The caller owns the printer and gives it back through DeletePrinter, which PrinterHandle does by
// itself.
QPrinter* MakePrinter() { return new QPrinter(QPrinter::HighResolution); }

void DeletePrinter(QPrinter* printer) { delete printer; }

// The conversion to the base class needs QPrinter's full definition, which callers holding only
// the forward declaration do not have.
QPagedPaintDevice& PagedDevice(QPrinter& printer) { return printer; }

void SetDocumentName(QPrinter& printer, const QString& name) { printer.setDocName(name); }

void PrintAllPages(QPrinter& printer) { printer.setPrintRange(QPrinter::AllPages); }

bool RunPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog.exec() == QDialog::Accepted;
}

void RunPageSetupDialog(QPrinter& printer, QWidget* parent) {
  QPageSetupDialog dialog(&printer, parent);
  dialog.exec();
}

void RunPrintPreview(QPrinter& printer, QWidget* parent, const QString& title,
                     const std::function<void(QPagedPaintDevice&)>& paint) {
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(title);
  // Capturing paint by reference is enough: exec returns only when the preview closes, and the
  // connection ends with the preview.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&paint](QPrinter* target) { paint(*target); });
  preview.exec();
}

bool PrinterFailed(const QPagedPaintDevice& device) {
  // The cast gives null for a device that is not a QPrinter, such as a PDF writer, and the answer
  // is then false.
  const auto* printer = dynamic_cast<const QPrinter*>(&device);
  return printer != nullptr &&
         (printer->printerState() == QPrinter::Error || printer->printerState() == QPrinter::Aborted);
}

bool WriteSvgPage(QIODevice& out, const QSize& size, int resolution, const QString& title,
                  const std::function<void(QPainter&)>& paint) {
  QSvgGenerator drawing;
  drawing.setOutputDevice(&out);
  drawing.setSize(size);
  // With the view box equal to the size, one painter unit is one unit of the drawing.
  drawing.setViewBox(QRect(QPoint(0, 0), size));
  drawing.setResolution(resolution);
  drawing.setTitle(title);
  QPainter painter;
  if (!painter.begin(&drawing)) return false;
  paint(painter);
  // Ending the painter completes the SVG document, so it must happen before the caller uses what
  // out received.
  return painter.end();
}

std::unique_ptr<QObject> ParseSvg(const QString& file) {
  auto renderer = std::make_unique<QSvgRenderer>(file);
  if (!renderer->isValid()) return nullptr;
  // Handed out as a QObject, so callers need no SVG class; DrawParsedSvg casts it back and answers
  // a null image for any other object.
  return renderer;
}

QImage DrawParsedSvg(QObject& parsed, const QSize& size) {
  auto* renderer = qobject_cast<QSvgRenderer*>(&parsed);
  return renderer != nullptr ? RenderSvg(*renderer, size) : QImage();
}

}  // namespace fretwise::gui
