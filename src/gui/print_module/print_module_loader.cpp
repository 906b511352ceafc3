// The window's print functions: each opens the module on first use and
// calls its own there. Without the module a printer cannot be made, so the
// printer's functions are reached only once it is open.
#include <dlfcn.h>

#include <QImage>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "gui/print_module/print_module.h"

namespace fretwise::gui {

namespace {

struct LoadedModule {
  const PrintModuleFunctions* functions = nullptr;
  std::string problem;
};

// Beside the program (the build tree), then in its library folder (an install).
std::vector<std::filesystem::path> ModuleCandidates() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = program.parent_path();
  return {folder / kPrintModuleFile, (folder / FRETWISE_PRINT_MODULE_FROM_BIN / kPrintModuleFile).lexically_normal()};
}

LoadedModule Load() {
  const std::vector<std::filesystem::path> candidates = ModuleCandidates();
  for (const std::filesystem::path& candidate : candidates) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) continue;
    // Never closed: the printer, the dialogs' classes and parsed drawings
    // live until the program ends.
    void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return {nullptr, "cannot load the print module: " + std::string(dlerror())};
    const auto* functions = static_cast<const PrintModuleFunctions*>(dlsym(handle, kPrintModuleSymbol));
    if (functions == nullptr || std::strcmp(functions->version, FRETWISE_VERSION) != 0)
      return {nullptr, "the print module " + candidate.string() + " is not the one of fretwise " FRETWISE_VERSION};
    return {functions, {}};
  }
  std::string places;
  for (const std::filesystem::path& candidate : candidates)
    places += (places.empty() ? "" : " or ") + candidate.parent_path().string();
  return {nullptr, "cannot find the print module " + std::string(kPrintModuleFile) + " in " +
                       (places.empty() ? std::string("the program's folder") : places)};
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
