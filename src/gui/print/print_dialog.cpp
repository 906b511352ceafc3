#include "gui/print/print_dialog.h"

#include <string>

#include "core/context.h"
#include "core/settings/text_capacities.h"
#include "gui/print_module/print_module.h"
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
  PrintAllPages(printer);
  const PrintDialog& dialog = Installed();
  return dialog ? dialog(printer, parent) : RunPrintDialog(printer, parent);
}

QString PrintTitle(const Context& ctx) {
  const SelectionTexts& shown = ctx.Calculation.Selection;
  const std::string chord = shown.Chord.substr(0, kTitleChordCapacity - 1);
  return DisplayText("Fretwise [" + shown.Key.substr(0, kKeyTextCapacity - 1) + chord + "]");
}

}  // namespace fretwise::gui
