// About, Printer Setup, Edit INI file and Rescan.
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>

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

namespace {

constexpr const char* kEditCaption = "Edit INI file";

}  // namespace

void TChordFrame::CmEditIni() {
  Context& ctx = Ctx();
  for (SelectionList* list : {ctx.Lists.RootStringCombo, ctx.Lists.ChordCombo, ctx.Lists.TuningCombo}) {
    if (list) list->CloseDropDown();
  }
  const QString file = PathText(ctx.Profile.Path());
  const QString editor = DisplayText(ctx.Settings.PrefEditor);
  // The editor setting is a program with its own arguments; it never goes
  // through a shell, so nothing in it can become another command.
  QStringList arguments = QProcess::splitCommand(editor);
  const bool editorSet = !arguments.isEmpty();
  if (editorSet) {
    const QString program = arguments.takeFirst();
    arguments << file;
    if (QProcess::startDetached(program, arguments)) return;
  }
  // The default (NOTEPAD.EXE) is not found here: the desktop's text editor then.
  const QString tried = editorSet ? QStringLiteral("The editor \"%1\" could not be started").arg(editor)
                                  : QStringLiteral("No editor is set (PrefEditor)");
  OpenWithDesktop(QFileInfo(file).absoluteFilePath(), tried);
}

// The handler says only by its exit status whether it found a program for
// the file, so it is waited for (without blocking the window).
void TChordFrame::OpenWithDesktop(const QString& file, const QString& editorFailure) {
  auto* handler = new QProcess(this);
  handler->setProgram(QString::fromLatin1(kDesktopHandler));
  handler->setArguments({file});
  // The program it starts may outlive it and us: it writes where we write,
  // never into a pipe that closes when the handler is done.
  handler->setProcessChannelMode(QProcess::ForwardedChannels);
  const QString name = QFileInfo(file).fileName();
  const auto report = [this, name, editorFailure](const QString& handlerFailure) {
    const QString text = QStringLiteral("No editor could be started for %1. %2, and the desktop's handler (%3) %4.")
                             .arg(name, editorFailure, QString::fromLatin1(kDesktopHandler), handlerFailure);
    if (Ctx().Messages) Ctx().Messages->Show(TextBytes(text), kEditCaption, MessageIcon::Stop);
  };
  connect(handler, &QProcess::errorOccurred, this, [handler, report](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    report(QStringLiteral("could not be started"));
    handler->deleteLater();
  });
  connect(handler, &QProcess::finished, this, [handler, report](int exitCode, QProcess::ExitStatus status) {
    handler->deleteLater();
    if (status == QProcess::NormalExit && exitCode == 0) return;
    report(status == QProcess::NormalExit ? QStringLiteral("failed with exit status %1").arg(exitCode)
                                          : QStringLiteral("stopped abnormally"));
  });
  handler->start();
}

// The rejected entries' messages go to the settings file; the status line
// says whether there are any to look for.
void TChordFrame::CmRescan() {
  // A file gone or unreadable reads as empty sections: the lists would empty
  // and the selection go, with nothing to say why.
  const PrivateProfile& profile = Ctx().Profile;
  if (!profile.InMemory()) {
    QFile file(PathText(profile.Path()));
    if (!file.open(QIODevice::ReadOnly)) {
      ShowStatus(QStringLiteral("Rescan: %1 cannot be read; the lists are kept as they were.")
                     .arg(QFileInfo(file.fileName()).fileName()));
      return;
    }
  }
  const RescanResult result = Rescan(Ctx());
  if (result.rejected == 0) {
    ShowStatus(QStringLiteral("Rescan: all entries loaded."));
    return;
  }
  const QString count = result.rejected == 1 ? QStringLiteral("1 entry was rejected")
                                             : QStringLiteral("%1 entries were rejected").arg(result.rejected);
  ShowStatus(QStringLiteral("Rescan: %1; the last: %2.").arg(count, DisplayText(result.lastMessage)));
}

}  // namespace fretwise::gui
