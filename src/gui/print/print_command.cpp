// Print (CM_PRINT), Print preview (CM_PRINTPREVIEW) and Export (CM_EXPORT).
#include <QFileDialog>
#include <QFileInfo>

#include "core/context.h"
#include "core/view/calculate.h"
#include "gui/app/chord_frame.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/print/chord_printout.h"
#include "gui/print/page_export.h"
#include "gui/print/print_dialog.h"
#include "gui/print_module/print_module.h"
#include "gui/view/chord_client.h"
#include "gui/view/display_text.h"

namespace fretwise::gui {

namespace {

constexpr std::string_view kPrintFailed = "The document could not be printed.";

// The steps the commands begin with: the finder closes, the view repaints,
// and while the view shows no calculation nothing is printed, silently.
bool ReadyToPrint(TChordFrame& frame) {
  if (frame.ChordFinder) frame.CloseChordFinder();
  frame.RedrawClient();
  Context& ctx = frame.Ctx();
  // What is printed is what the view shows: an edited file shows in both.
  if (KeepCurrent(ctx.Calculation, ctx.Profile, SearchSettingsOf(ctx)) && frame.Shapes()) {
    frame.Shapes()->ShowCalculated();
  }
  return ctx.Run.Calculated && ctx.Calculation.Voicings.has_value();
}

// The printer, or null when there is none, said in a message.
QPrinter* PrinterToUse(TChordFrame& frame) {
  QPrinter* printer = frame.Printer();
  if (printer == nullptr && frame.Ctx().Messages) {
    const std::string text = "The document could not be printed: " + PrintModuleProblem() + ".";
    frame.Ctx().Messages->Show(text, "Print", MessageIcon::Stop);
  }
  return printer;
}

QString AskForExportFile(QWidget* parent, const QString& suggested) {
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Export"), suggested,
                                      QStringLiteral("PDF (*.pdf);;SVG, one file per page (*.svg);;"
                                                     "PNG, one file per page (*.png)"));
}

void ReportFailure(Context& ctx) {
  if (ctx.Messages) ctx.Messages->Show(kPrintFailed, "Print", MessageIcon::Stop);
}

}  // namespace

// The shapes panel's diagrams follow the blocks while the panel is on.
void TChordFrame::AddShownShapes(TChordPrintout& printout) const {
  if (Ctx().Settings.ShapesPanel == 0 || !shapes_ || !shapes_->Result()) return;
  printout.AddShapes(*shapes_->Result());
}

// Printing is 1 only while the printout paints (RunPrintout), not while the
// dialog is open: the view repaints on screen meanwhile and must look as usual.
void TChordFrame::CmPrint() {
  if (!ReadyToPrint(*this)) return;
  QPrinter* printer = PrinterToUse(*this);
  if (printer == nullptr) return;
  TChordPrintout printout(PrintTitle(Ctx()), *Client(), Ctx());
  AddShownShapes(printout);
  SetDocumentName(*printer, printout.Title());
  if (AskToPrint(*printer, Client()) && !RunPrintout(printout, PagedDevice(*printer))) ReportFailure(Ctx());
  RedrawClient();
}

void TChordFrame::CmPrintPreview() {
  if (!ReadyToPrint(*this)) return;
  QPrinter* printer = PrinterToUse(*this);
  if (printer == nullptr) return;
  TChordPrintout printout(PrintTitle(Ctx()), *Client(), Ctx());
  AddShownShapes(printout);
  SetDocumentName(*printer, printout.Title());
  // Asked again for every change of the page set-up, and by its Print button.
  RunPrintPreview(*printer, this, printout.Title(), [this, &printout](QPagedPaintDevice& target) {
    if (!RunPrintout(printout, target)) ReportFailure(Ctx());
  });
  RedrawClient();
}

// The same pages as the printout, to files.
void TChordFrame::CmExport() {
  if (!ReadyToPrint(*this)) {
    ShowStatus(QStringLiteral("Nothing to export yet: calculate a view first."));
    return;
  }
  TChordPrintout printout(PrintTitle(Ctx()), *Client(), Ctx());
  AddShownShapes(printout);
  const QString suggested = printout.Title() + QStringLiteral(".pdf");
  const QString file = ExportFileChoice() ? ExportFileChoice()(this, suggested) : AskForExportFile(this, suggested);
  if (file.isEmpty()) return;
  const ExportResult written = ExportPrintout(printout, file);
  RedrawClient();
  if (written.failure) {
    const std::string text = "The view could not be exported: " + *written.failure + ".";
    if (Ctx().Messages) Ctx().Messages->Show(text, "Export", MessageIcon::Stop);
    return;
  }
  ShowStatus(written.pages == 1 ? QStringLiteral("Exported 1 page to %1.").arg(file)
                                : QStringLiteral("Exported %1 pages to %2.").arg(written.pages).arg(file));
}

}  // namespace fretwise::gui
