#include "gui/print/print_part.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrinter>

#include "core/context.h"
#include "core/view/calculate.h"
#include "gui/app/chord_frame.h"
#include "gui/finder/finder_part.h"
#include "gui/print/chord_printout.h"
#include "gui/print/page_export.h"
#include "gui/print/preview_dialog.h"
#include "gui/print/print_dialog.h"
#include "gui/shapes/shapes_part.h"
#include "gui/view/chord_client.h"
#include "gui/view/display_text.h"

namespace fretwise::gui {

namespace {

constexpr const char* kPrintFailed = QT_TRANSLATE_NOOP("Print", "The document could not be printed.");

QString AskForExportFile(QWidget* parent, const QString& suggested) {
  return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("Print", "Export"), suggested,
                                      QCoreApplication::translate("Print",
                                                                  "PDF (*.pdf);;SVG, one file per page (*.svg);;"
                                                                  "PNG, one file per page (*.png)"));
}

}  // namespace

PrintPart::PrintPart(TChordFrame& frame) : frame_(frame) {}

PrintPart::~PrintPart() = default;

QPrinter& PrintPart::Printer() const {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool PrintPart::ReadyToPrint() {
  frame_.Finder().Close();
  frame_.RedrawClient();
  Context& ctx = frame_.Ctx();
  // What is printed is what the view shows: an edited file shows in both.
  if (KeepCurrent(ctx.Calculation, ctx.Profile, SearchSettingsOf(ctx))) frame_.Shapes().ShowCalculated();
  return ctx.Run.Calculated && ctx.Calculation.Voicings.has_value();
}

void PrintPart::ReportFailure() {
  if (frame_.Ctx().Messages) {
    frame_.Ctx().Messages->Show(TextBytes(QCoreApplication::translate("Print", kPrintFailed)),
                                TextBytes(QCoreApplication::translate("Print", "Print")), MessageIcon::Stop);
  }
}

// The printed page is an argument of the printout's paints only, so the view
// repaints on screen as usual while the dialog is open.
void PrintPart::CmPrint() {
  if (!ReadyToPrint()) return;
  QPrinter& printer = Printer();
  TChordPrintout printout(PrintTitle(frame_.Ctx()), *frame_.Client(), frame_.Ctx());
  frame_.Shapes().AddShownShapes(printout);
  printer.setDocName(printout.Title());
  if (AskToPrint(printer, frame_.Client()) && !RunPrintout(printout, printer)) ReportFailure();
  frame_.RedrawClient();
}

void PrintPart::CmPrintPreview() {
  if (!ReadyToPrint()) return;
  QPrinter& printer = Printer();
  TChordPrintout printout(PrintTitle(frame_.Ctx()), *frame_.Client(), frame_.Ctx());
  frame_.Shapes().AddShownShapes(printout);
  printer.setDocName(printout.Title());
  // Asked again for every change of the page set-up, and by its Print button.
  PreviewDialog preview(printer, [this, &printout](QPrinter* target) {
    if (!RunPrintout(printout, *target)) ReportFailure();
  }, &frame_);
  preview.setWindowTitle(printout.Title());
  preview.exec();
  frame_.RedrawClient();
}

void PrintPart::CmPrinterSetup() {
  frame_.RedrawClient();
  QPageSetupDialog dialog(&Printer(), frame_.Client());
  dialog.exec();
}

// The same pages as the printout, to files.
void PrintPart::CmExport() {
  if (!ReadyToPrint()) {
    frame_.ShowStatus(QCoreApplication::translate("Print", "Nothing to export yet: calculate a view first."));
    return;
  }
  TChordPrintout printout(PrintTitle(frame_.Ctx()), *frame_.Client(), frame_.Ctx());
  frame_.Shapes().AddShownShapes(printout);
  const QString suggested = printout.Title() + QStringLiteral(".pdf");
  const QString file =
      chooseExportFile_ ? chooseExportFile_(&frame_, suggested) : AskForExportFile(&frame_, suggested);
  if (file.isEmpty()) return;
  const ExportResult written = ExportPrintout(printout, file);
  frame_.RedrawClient();
  if (written.failure) {
    const QString text =
        QCoreApplication::translate("Print", "The view could not be exported: %1.").arg(DisplayText(*written.failure));
    if (frame_.Ctx().Messages) {
      frame_.Ctx().Messages->Show(TextBytes(text), TextBytes(QCoreApplication::translate("Print", "Export")),
                                  MessageIcon::Stop);
    }
    return;
  }
  frame_.ShowStatus(ExportSummary(written, file));
}

}  // namespace fretwise::gui
