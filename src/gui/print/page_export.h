#pragma once
#include <QString>
#include <optional>
#include <string>

namespace fretwise::gui {

class TChordPrintout;

enum class ExportFormat { Pdf, Svg, Png };

// The format a file name asks for by its extension (case ignored); none for
// any other.
std::optional<ExportFormat> ExportFormatOf(const QString& file);

// Where page (1 ..) of an export to file goes: page 1 to file itself, page n
// beside it with "-n" before the extension (chord.svg, chord-2.svg, ...). A
// PDF holds every page in file.
QString PageFileName(const QString& file, int page);

// Writes the printout's pages, on A4 as the printout lays them out, to file
// in the format of its extension: a PDF of all pages, or one SVG or PNG file
// per page. Every file is written beside its target and renamed over it only
// when all are complete, so a failure writes nothing. Returns the number of
// pages, or a one-line reason.
struct ExportResult {
  int pages = 0;
  std::optional<std::string> failure;
};
ExportResult ExportPrintout(TChordPrintout& printout, const QString& file);

}  // namespace fretwise::gui
