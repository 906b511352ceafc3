#pragma once
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QSize;
class QWidget;

namespace fretwise::gui {

// Thin functions over Qt's print support and SVG classes. Only printing, the
// SVG export and icons at sizes the build did not draw use them, so the
// window opens them as a module on first use and a start maps neither
// library; the tests link them. The window holds a QPrinter only by pointer
// and calls none of its functions itself.

// A printer at high resolution; null when the module cannot be opened.
QPrinter* MakePrinter();
void DeletePrinter(QPrinter* printer);
struct PrinterDeleter {
  void operator()(QPrinter* printer) const { DeletePrinter(printer); }
};
using PrinterHandle = std::unique_ptr<QPrinter, PrinterDeleter>;

// The printer as the device the printout paints on.
QPagedPaintDevice& PagedDevice(QPrinter& printer);
void SetDocumentName(QPrinter& printer, const QString& name);
// Every run prints all its pages: set before each print dialog.
void PrintAllPages(QPrinter& printer);
// The platform's print dialog, offering neither a page range nor a
// selection; true when accepted.
bool RunPrintDialog(QPrinter& printer, QWidget* parent);
void RunPageSetupDialog(QPrinter& printer, QWidget* parent);
// The preview dialog, titled title; it calls paint for every change of the
// page set-up and for its Print button.
void RunPrintPreview(QPrinter& printer, QWidget* parent, const QString& title,
                     const std::function<void(QPagedPaintDevice&)>& paint);
// Whether device is a printer that ended its job in error or aborted it.
bool PrinterFailed(const QPagedPaintDevice& device);

// One SVG drawing of size (viewBox the same) at resolution, titled title,
// painted by paint onto out. False when it cannot be painted.
bool WriteSvgPage(QIODevice& out, const QSize& size, int resolution, const QString& title,
                  const std::function<void(QPainter&)>& paint);

// The SVG file parsed once for drawing at any size; null when it is not a
// valid SVG, or when the module cannot be opened.
std::unique_ptr<QObject> ParseSvg(const QString& file);
// What RenderSvg (svg_render.h) draws of a parsed SVG at size.
QImage DrawParsedSvg(QObject& parsed, const QSize& size);

// The functions as the module exports them.
struct PrintModuleFunctions {
  const char* version;  // FRETWISE_VERSION of the build: a module of another build is refused
  decltype(&MakePrinter) makePrinter;
  decltype(&DeletePrinter) deletePrinter;
  decltype(&PagedDevice) pagedDevice;
  decltype(&SetDocumentName) setDocumentName;
  decltype(&PrintAllPages) printAllPages;
  decltype(&RunPrintDialog) runPrintDialog;
  decltype(&RunPageSetupDialog) runPageSetupDialog;
  decltype(&RunPrintPreview) runPrintPreview;
  decltype(&PrinterFailed) printerFailed;
  decltype(&WriteSvgPage) writeSvgPage;
  decltype(&ParseSvg) parseSvg;
  decltype(&DrawParsedSvg) drawParsedSvg;
};

// The name of the module's file and of the PrintModuleFunctions it exports.
inline constexpr std::string_view kPrintModuleFile = "libfretwise-print.so";
inline constexpr const char* kPrintModuleSymbol = "fretwise_print_module";

// Opens the module the first time (later calls give the first answer): empty
// when the functions can be used, else why not, in one line. Always empty
// where they are linked in.
std::string PrintModuleProblem();

}  // namespace fretwise::gui
