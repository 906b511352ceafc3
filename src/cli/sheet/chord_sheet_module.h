#pragma once
#include <string>
#include <string_view>

#include "core/settings/settings.h"
#include "core/symbols/chord_sheet.h"

namespace fretwise::cli {

// What writing a chord sheet did.
struct SheetExport {
  int pages = 0;
  std::string failure;  // empty when every file was written; else why not, in one line
  std::string summary;  // the files written and those removed, in one sentence
};

// The chord sheet's drawing with Qt, built as a module of its own that only
// chordpro --sheet opens, so that no other command loads Qt.
struct SheetModuleFunctions {
  const char* version;  // FRETWISE_VERSION of the build: a module of another build is refused
  // Draws the sheet on A4 pages into file, in the format of its extension
  // (.pdf, .svg or .png), as the window's Export writes pages.
  SheetExport (*exportSheet)(const ChordSheet& sheet, const TSettings& settings, const std::string& file);
};

inline constexpr std::string_view kSheetModuleFile = "libfretwise-sheet.so";
inline constexpr const char* kSheetModuleSymbol = "fretwise_sheet_module";

// Opens the module and writes the sheet; a module that cannot be opened is
// the failure.
SheetExport ExportChordSheet(const ChordSheet& sheet, const TSettings& settings, const std::string& file);

}  // namespace fretwise::cli
