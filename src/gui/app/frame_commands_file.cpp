// About, Printer Setup, Edit INI file and Rescan.
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QUrl>

#include "core/context.h"
#include "core/settings/catalogue.h"
#include "gui/app/about_dialog.h"
#include "gui/app/chord_frame.h"
#include "gui/view/chord_client.h"
#include "gui/view/display_text.h"

namespace fretwise::gui {

void TChordFrame::CmAbout() {
  AboutDialog dialog(this);
  dialog.exec();
  RedrawClient();
}

void TChordFrame::CmPrinterSetup() {
  RedrawClient();
  QPageSetupDialog dialog(Printer(), client_);
  dialog.exec();
}

void TChordFrame::CmEditIni() {
  Context& ctx = Ctx();
  for (SelectionList* list : {ctx.Lists.RootStringCombo, ctx.Lists.ChordCombo, ctx.Lists.TuningCombo}) {
    if (list) list->CloseDropDown();
  }
  const QString file = PathText(ctx.Profile.Path());
  // The editor setting is a program with its own arguments; it never goes
  // through a shell, so nothing in it can become another command.
  QStringList arguments = QProcess::splitCommand(DisplayText(ctx.Settings.PrefEditor));
  bool started = false;
  if (!arguments.isEmpty()) {
    const QString program = arguments.takeFirst();
    arguments << file;
    started = QProcess::startDetached(program, arguments);
  }
  // The default (NOTEPAD.EXE) is not found here: the desktop's text editor then.
  if (!started) started = openWithDesktop_(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
  if (!started) {
    ShowStatus(QStringLiteral("No editor could be started for %1 (PrefEditor \"%2\").")
                   .arg(QFileInfo(file).fileName(), DisplayText(ctx.Settings.PrefEditor)));
  }
}

void TChordFrame::CmRescan() { Rescan(Ctx()); }

}  // namespace fretwise::gui
