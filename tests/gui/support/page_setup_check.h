#pragma once
#include <QApplication>
#include <QPageSetupDialog>
#include <QTimer>

#include "gui/app/command_ids.h"
#include "gui/support/app_fixture.h"

namespace fretwise::gui::testing {

// Printer Setup opens the page set-up dialog on the window's own printer;
// the dialog is closed again.
inline bool PrinterSetupShowsTheWindowsPrinter(AppFixture& f) {
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
    shown = dialog != nullptr && dialog->printer() == &f.Frame().Printing().Printer();
    if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
  });
  f.Trigger(CM_PRINTERSETUP);
  return shown;
}

}  // namespace fretwise::gui::testing
