#include "cli/sheet/chord_sheet_module.h"
#include "core/files/program_module.h"

namespace fretwise::cli {

SheetExport ExportChordSheet(const ChordSheet& sheet, const TSettings& settings, const std::string& file) {
  const ProgramModule opened = OpenProgramModule(kSheetModuleFile, kSheetModuleSymbol, "chord sheet module", FRETWISE_VERSION);
  if (opened.table == nullptr) return {0, opened.problem, {}};
  return static_cast<const SheetModuleFunctions*>(opened.table)->exportSheet(sheet, settings, file);
}

}  // namespace fretwise::cli
