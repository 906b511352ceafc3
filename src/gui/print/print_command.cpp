// Print (CM_PRINT) and Print preview (CM_PRINTPREVIEW).
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "core/context.h"
#include "core/view/search_voicings.h"
#include "gui/app/chord_frame.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/print/chord_printout.h"
#include "gui/print/print_dialog.h"
#include "gui/view/chord_client.h"

namespace fretwise::gui {

namespace {

constexpr std::string_view kPrintFailed = "The document could not be printed.";

// The steps both commands begin with: the finder closes, the view repaints,
// and while the view shows no calculation nothing is printed, silently.
bool ReadyToPrint(TChordFrame& frame) {
  if (frame.ChordFinder) frame.CloseChordFinder();
  frame.RedrawClient();
  const Context& ctx = frame.Ctx();
  return ctx.Run.Calculated && SearchVoicings(ctx, ctx.CalculatedSelection) && frame.Printer() != nullptr;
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
  TChordPrintout printout(PrintTitle(Ctx()), *Client(), Ctx());
  AddShownShapes(printout);
  Printer()->setDocName(printout.Title());
  if (AskToPrint(*Printer(), Client()) && !RunPrintout(printout, *Printer())) ReportFailure(Ctx());
  RedrawClient();
}

void TChordFrame::CmPrintPreview() {
  if (!ReadyToPrint(*this)) return;
  TChordPrintout printout(PrintTitle(Ctx()), *Client(), Ctx());
  AddShownShapes(printout);
  Printer()->setDocName(printout.Title());
  QPrintPreviewDialog preview(Printer(), this);
  preview.setWindowTitle(printout.Title());
  // Asked again for every change of the page set-up, and by its Print button.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, &printout](QPrinter* target) {
    if (!RunPrintout(printout, *target)) ReportFailure(Ctx());
  });
  preview.exec();
  RedrawClient();
}

}  // namespace fretwise::gui
