// The window's print functions: each opens the module on first use and
// calls its own there. Without the module a printer cannot be made, so the
// printer's functions are reached only once it is open.
#include <QImage>

#include "core/files/program_module.h"
#include "gui/print_module/print_module.h"

namespace fretwise::gui {

namespace {

struct LoadedModule {
  const PrintModuleFunctions* functions = nullptr;
  std::string problem;
};

LoadedModule Load() {
  const ProgramModule opened =
      OpenProgramModule(kPrintModuleFile, kPrintModuleSymbol, "print module", FRETWISE_VERSION);
  return {static_cast<const PrintModuleFunctions*>(opened.table), opened.problem};
}

const LoadedModule& Module() {
  static const LoadedModule loaded = Load();
  return loaded;
}

const PrintModuleFunctions* Functions() { return Module().functions; }

}  // namespace

std::string PrintModuleProblem() { return Module().problem; }

QPrinter* MakePrinter() { return Functions() ? Functions()->makePrinter() : nullptr; }

void DeletePrinter(QPrinter* printer) {
  if (printer != nullptr) Functions()->deletePrinter(printer);
}

QPagedPaintDevice& PagedDevice(QPrinter& printer) { return Functions()->pagedDevice(printer); }

void SetDocumentName(QPrinter& printer, const QString& name) { Functions()->setDocumentName(printer, name); }

void PrintAllPages(QPrinter& printer) { Functions()->printAllPages(printer); }

bool RunPrintDialog(QPrinter& printer, QWidget* parent) { return Functions()->runPrintDialog(printer, parent); }

void RunPageSetupDialog(QPrinter& printer, QWidget* parent) { Functions()->runPageSetupDialog(printer, parent); }

void RunPrintPreview(QPrinter& printer, QWidget* parent, const QString& title,
                     const std::function<void(QPagedPaintDevice&)>& paint) {
  Functions()->runPrintPreview(printer, parent, title, paint);
}

bool PrinterFailed(const QPagedPaintDevice& device) { return Functions() && Functions()->printerFailed(device); }

bool WriteSvgPage(QIODevice& out, const QSize& size, int resolution, const QString& title,
                  const std::function<void(QPainter&)>& paint) {
  return Functions() && Functions()->writeSvgPage(out, size, resolution, title, paint);
}

std::unique_ptr<QObject> ParseSvg(const QString& file) {
  return Functions() ? Functions()->parseSvg(file) : nullptr;
}

// A parsed drawing comes from the module: it is open.
QImage DrawParsedSvg(QObject& parsed, const QSize& size) { return Functions()->drawParsedSvg(parsed, size); }

}  // namespace fretwise::gui
