#include "gui/print/page_export.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>
#include <memory>
#include <vector>

#include "core/files/file_trust.h"
#include "gui/print/paged_printout.h"
#include "gui/view/display_text.h"

namespace fretwise::gui {

namespace {

constexpr int kPdfResolution = 1200;
// Sharp enough to read and print again, small enough to mail.
constexpr int kPngDotsPerInch = 150;
constexpr double kA4WidthInches = 210.0 / 25.4;
constexpr double kA4HeightInches = 297.0 / 25.4;

// Rounded to whole dots: 1240 x 1754 at 150 dpi, 794 x 1123 at 96.
QSize A4At(int dotsPerInch) {
  return {static_cast<int>(std::lround(kA4WidthInches * dotsPerInch)),
          static_cast<int>(std::lround(kA4HeightInches * dotsPerInch))};
}

// A blank white page of A4 at the resolution.
QImage PageImage(int dotsPerInch) {
  QImage page(A4At(dotsPerInch), QImage::Format_RGB32);
  // BeginPrinting derives its scale from the image's logical dpi, which QImage works out from
  // these values; 150 dpi becomes 5906 dots per metre. Without them the scale would follow the
  // default resolution instead.
  const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  page.setDotsPerMeterX(dotsPerMeter);
  page.setDotsPerMeterY(dotsPerMeter);
  // A new QImage has uninitialised pixels, and the page paint need not cover them all.
  page.fill(Qt::white);
  return page;
}

ExportResult Failed(const QString& reason) { return {0, TextBytes(reason)}; }

// Said before anything is made, so that the message names the real cause.
std::optional<QString> FolderProblem(const QString& file) {
  const QFileInfo folder(QFileInfo(file).absolutePath());
  if (!folder.isDir()) return QCoreApplication::translate("Export", "folder not found: %1").arg(QFileInfo(file).path());
  if (!folder.isWritable()) {
    return QCoreApplication::translate("Export", "folder not writable: %1").arg(QFileInfo(file).path());
  }
  return std::nullopt;
}

// A file the user protected is not replaced: by its mode bits, so that the
// superuser, whom QSaveFile's access checks let through, leaves it too.
bool WriteProtectedFile(const QString& file) {
  struct stat st {};
  return ::stat(QFile::encodeName(file).constData(), &st) == 0 && WriteProtected(st);
}

ExportResult ExportPdf(PagedPrintout& printout, const QString& file) {
  if (WriteProtectedFile(file)) {
    return Failed(QCoreApplication::translate("Export", "file is write-protected: %1").arg(file));
  }
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) {
    return Failed(QCoreApplication::translate("Export", "cannot write %1").arg(file));
  }
  bool printed = false;
  {
    QPdfWriter writer(&out);
    writer.setTitle(printout.Title());
    writer.setCreator(QStringLiteral("Fretwise " FRETWISE_VERSION));
    writer.setResolution(kPdfResolution);
    // The page borders are the printout's own (PageLeft, PageTop).
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printed = RunPrintout(printout, writer);
  }
  if (!printed || !out.commit()) return Failed(QCoreApplication::translate("Export", "cannot write %1").arg(file));
  return {printout.PageCount(), std::nullopt};
}

// The mark that tells a page file of Fretwise's from another of the same name.
constexpr const char* kMakerKey = "Software";
const QString kMaker = QStringLiteral("Fretwise");
const QString kSvgMark = QStringLiteral("Exported by Fretwise");

bool MadeByFretwise(const QString& file, ExportFormat format) {
  if (format == ExportFormat::Png) return QImageReader(file).text(QLatin1String(kMakerKey)) == kMaker;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return false;
  return QString::fromUtf8(in.read(4096)).contains(QStringLiteral("<desc>") + kSvgMark);
}

// Removes the pages after the last one written that an earlier export left;
// the last page removed, or 0.
int RemoveOlderPages(const QString& file, ExportFormat format, int written) {
  int removed = 0;
  for (int page = written + 1;; ++page) {
    const QString name = PageFileName(file, page);
    if (!QFileInfo(name).isFile() || WriteProtectedFile(name) || !MadeByFretwise(name, format)) break;
    if (!QFile::remove(name)) break;
    removed = page;
  }
  return removed;
}

// One page onto out: an image of the page, or a drawing of it.
bool WritePage(PagedPrintout& printout, int page, ExportFormat format, QIODevice& out) {
  if (format == ExportFormat::Png) {
    QImage image = PageImage(kPngDotsPerInch);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::TextAntialiasing);
      printout.PrintPage(page, painter);
    }
    image.setText(QLatin1String(kMakerKey), kMaker);
    return image.save(&out, "PNG");
  }
  QSvgGenerator drawing;
  drawing.setOutputDevice(&out);
  drawing.setSize(A4At(kViewUnitsPerInch));
  drawing.setViewBox(QRect(QPoint(0, 0), A4At(kViewUnitsPerInch)));
  drawing.setResolution(kViewUnitsPerInch);
  drawing.setTitle(printout.Title());
  drawing.setDescription(kSvgMark);
  QPainter painter;
  if (!painter.begin(&drawing)) return false;
  printout.PrintPage(page, painter);
  return painter.end();
}

ExportResult ExportPageFiles(PagedPrintout& printout, const QString& file, ExportFormat format) {
  const PrintingScope printing(printout);
  QImage layout = PageImage(format == ExportFormat::Png ? kPngDotsPerInch : kViewUnitsPerInch);
  printout.BeginPrinting(layout);
  // Kept open until every page is complete: a failure on the way drops them all.
  std::vector<std::unique_ptr<QSaveFile>> pages;
  for (int page = 1; printout.HasPage(page); ++page) {
    if (WriteProtectedFile(PageFileName(file, page))) {
      return Failed(QCoreApplication::translate("Export", "file is write-protected: %1").arg(PageFileName(file, page)));
    }
    auto out = std::make_unique<QSaveFile>(PageFileName(file, page));
    if (!out->open(QIODevice::WriteOnly) || !WritePage(printout, page, format, *out)) {
      return Failed(QCoreApplication::translate("Export", "cannot write %1").arg(out->fileName()));
    }
    pages.push_back(std::move(out));
  }
  for (const auto& out : pages) {
    if (!out->commit()) return Failed(QCoreApplication::translate("Export", "cannot write %1").arg(out->fileName()));
  }
  const int written = static_cast<int>(pages.size());
  return {written, std::nullopt, true, RemoveOlderPages(file, format, written)};
}

}  // namespace

std::optional<ExportFormat> ExportFormatOf(const QString& file) {
  // Only the part after the last dot counts, in either case: chords.v2.PDF is a PDF.
  const QString extension = QFileInfo(file).suffix().toLower();
  if (extension == QLatin1String("pdf")) return ExportFormat::Pdf;
  if (extension == QLatin1String("svg")) return ExportFormat::Svg;
  if (extension == QLatin1String("png")) return ExportFormat::Png;
  return std::nullopt;
}

// Page 1 keeps the name as given; for chords.png, page 2 becomes chords-2.png.
QString PageFileName(const QString& file, int page) {
  if (page <= 1) return file;
  const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
  // True when there is no dot at all (-1 <= 0 without a folder), when the last dot belongs to a
  // folder name, or when it begins the file name. The number then goes at the end: a.b/chords
  // becomes a.b/chords-2.
  if (dot <= slash + 1) return file + QStringLiteral("-%1").arg(page);
  return file.left(dot) + QStringLiteral("-%1").arg(page) + file.mid(dot);
}

QString ExportSummary(const ExportResult& result, const QString& file) {
  if (!result.pageFiles || result.pages < 2) {
    // English takes its singular from a text of its own: no English catalogue is loaded.
    return result.pages == 1
               ? QCoreApplication::translate("Export", "Exported 1 page to %1.").arg(file)
               : QCoreApplication::translate("Export", "Exported %n pages to %1.", nullptr, result.pages).arg(file);
  }
  QString text = QCoreApplication::translate("Export", "Exported %n pages to %1 ... %2.", nullptr, result.pages)
                     .arg(file, PageFileName(file, result.pages));
  if (result.removedUpTo > result.pages) {
    text += QCoreApplication::translate("Export", " Removed %1 ... %2, left by an earlier export.")
                .arg(PageFileName(file, result.pages + 1), PageFileName(file, result.removedUpTo));
  }
  return text;
}

ExportResult ExportPrintout(PagedPrintout& printout, const QString& file) {
  const std::optional<ExportFormat> format = ExportFormatOf(file);
  if (!format) {
    return Failed(QCoreApplication::translate("Export", "cannot export to %1: the name must end in .pdf, .svg or .png")
                      .arg(file));
  }
  if (auto problem = FolderProblem(file)) return Failed(*problem);
  if (*format == ExportFormat::Pdf) return ExportPdf(printout, file);
  return ExportPageFiles(printout, file, *format);
}

}  // namespace fretwise::gui
