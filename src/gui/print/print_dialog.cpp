#include "gui/print/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <string>

#include "core/context.h"
#include "core/settings/text_capacities.h"
#include "gui/view/display_text.h"

namespace fretwise::gui {

namespace {

PrintDialog& Installed() {
  static PrintDialog dialog;
  return dialog;
}

}  // namespace

void SetPrintDialog(PrintDialog dialog) { Installed() = std::move(dialog); }

bool AskToPrint(QPrinter& printer, QWidget* parent) {
  printer.setPrintRange(QPrinter::AllPages);
  if (const PrintDialog& installed = Installed()) return installed(printer, parent);
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog.exec() == QDialog::Accepted;
}

QString PrintTitle(const Context& ctx) {
  const SelectionTexts& shown = ctx.Calculation.Selection;
  const std::string chord = shown.Chord.substr(0, kTitleChordCapacity - 1);
  const std::string key = WriteNote(shown.Key.substr(0, kKeyTextCapacity - 1), NotationOf(ctx));
  return DisplayText("Fretwise [" + key + chord + "]");
}

}  // namespace fretwise::gui
