#pragma once
#include <QString>
#include <optional>
#include <string>

namespace fretwise::gui {

class PagedPrintout;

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
// when all are complete, so a failure writes nothing; a write-protected file
// is never replaced. Each page file carries a mark of its maker; the pages
// past the last one written that an earlier export of Fretwise left (marked,
// numbered on without a gap) are removed, so that a shorter set does not sit
// among an old longer one; a file of the same name without the mark stays.
// Returns the number of pages, or a one-line reason.
struct ExportResult {
  int pages = 0;
  std::optional<std::string> failure;
  bool pageFiles = false;  // one file per page
  int removedUpTo = 0;     // pages pages + 1 .. removedUpTo of an earlier export were removed
};
ExportResult ExportPrintout(PagedPrintout& printout, const QString& file);

// What an export did, in one sentence: the files it wrote and those it removed.
QString ExportSummary(const ExportResult& result, const QString& file);

}  // namespace fretwise::gui
