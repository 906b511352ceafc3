// About, Edit INI file and Rescan.
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "core/context.h"
#include "core/settings/catalogue.h"
#include "core/settings/lost_selection.h"
#include "core/settings/tuning_watch.h"
#include "core/view/search_voicings.h"
#include "gui/app/about_dialog.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"
#include "gui/app/help_dialogs.h"
#include "gui/app/watched_program.h"
#include "gui/view/chord_client.h"
#include "gui/view/display_text.h"

namespace fretwise::gui {

void TChordFrame::CmAbout() {
  AboutDialog dialog(this);
  dialog.exec();
  RedrawClient();
}

void TChordFrame::CmSettingsFile() {
  const QString absolute = QFileInfo(PathText(Ctx().Profile.Path())).absoluteFilePath();
  SettingsFileDialog dialog(this, absolute, QFileInfo::exists(absolute));
  dialog.exec();
}

namespace {

constexpr const char* kEditCaption = QT_TRANSLATE_NOOP("fretwise::gui::TChordFrame", "Edit INI file");
// An editor or handler that ends with an error this soon did not open the
// file; a later end is the user closing it.
constexpr std::chrono::seconds kStartWatch(10);

}  // namespace

void TChordFrame::CmEditIni() {
  Context& ctx = Ctx();
  CloseDropDowns({ID_ROOTSTRINGCOMBO, ID_CHORDCOMBO, ID_TUNINGCOMBO});
  const QString file = PathText(ctx.Profile.Path());
  const QString absolute = QFileInfo(file).absoluteFilePath();
  const QString editor = DisplayText(ctx.Settings.PrefEditor);
  // The editor setting is a program with its own arguments; it never goes
  // through a shell, so nothing in it can become another command.
  QStringList arguments = QProcess::splitCommand(editor);
  if (arguments.isEmpty()) {
    OpenWithDesktop(absolute, tr("No editor is set (PrefEditor)"));
    return;
  }
  const QString program = arguments.takeFirst();
  arguments << file;
  // The default (NOTEPAD.EXE) is not found here: the desktop's text editor then.
  StartWatched(program, arguments, kStartWatch, this, [this, absolute, editor](const QString& failure) {
    OpenWithDesktop(absolute, tr("The editor \"%1\" %2").arg(editor, failure));
  });
}

// The handler says only by its exit status whether it found a program for
// the file, so it is watched too.
void TChordFrame::OpenWithDesktop(const QString& file, const QString& editorFailure) {
  const QString name = QFileInfo(file).fileName();
  StartWatched(QString::fromLatin1(kDesktopHandler), {file}, kStartWatch, this,
               [this, name, file, editorFailure](const QString& failure) {
                 const QString text =
                     tr("No editor could be started for %1. %2, and the desktop's handler (%3) %4. "
                        "Open the file by hand: %5")
                         .arg(name, editorFailure, QString::fromLatin1(kDesktopHandler), failure, file);
                 if (Ctx().Messages) {
                   Ctx().Messages->Show(TextBytes(text), TextBytes(tr(kEditCaption)), MessageIcon::Stop);
                 }
               });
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
      ShowStatus(
          tr("Rescan: %1 cannot be read; the lists are kept as they were.").arg(QFileInfo(file.fileName()).fileName()));
      return;
    }
  }
  Context& ctx = Ctx();
  const SelectionTexts before = ReadSelection(ctx.Lists);
  const RescanResult result = Rescan(ctx.Profile, ctx.Lists, ctx.Run.StrictMode, ctx.Errors);
  const std::string lost = LostSelectionText(SelectFirstWhereLost(ctx.Lists, before));
  // The root strings of a tuning selected in place of a lost one, before F5 can ask for them.
  FollowSelectedTuning(ctx.Profile, ctx.Lists, lastTuningName_);
  RecalculateView();
  // What was lost of the selection first: it changed what the window shows.
  const QString said = lost.empty() ? QString() : DisplayText(lost) + QStringLiteral(". ");
  if (result.rejected == 0) {
    ShowStatus(said.isEmpty() ? tr("Rescan: all entries loaded.") : said.trimmed());
    return;
  }
  // English takes its singular from a text of its own: no English catalogue is loaded.
  const QString count =
      result.rejected == 1 ? tr("1 entry was rejected") : tr("%n entries were rejected", nullptr, result.rejected);
  ShowStatus(said + tr("Rescan: %1; the last: %2.").arg(count, DisplayText(result.lastMessage)));
}

}  // namespace fretwise::gui
