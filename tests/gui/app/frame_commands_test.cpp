// The main frame's commands: STRICT, Rescan, the tuning watch, Exit and the
// window's close, Edit INI file, the modal commands, the menu and its hints.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QPushButton>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <map>

#include "gui/finder/chord_find_window.h"
#include "gui/support/app_fixture.h"
#include "gui/support/page_setup_check.h"
#include "gui/support/desktop_handler.h"
#include "core/settings/private_profile.h"
#include "core/settings/text_capacities.h"

namespace fretwise::gui::testing {
namespace {

// One row of the STRICT test: the chord picked while the full list is shown, and the chord the box
// must show once the list has shrunk.
struct StrictCase {
  const char* chosen;
  const char* selectedAfter;  // empty: no chord selected
};

class StrictDropsRootlessChords : public ::testing::TestWithParam<StrictCase> {};

// STRICT leaves two of the four chords, maj and shell7. A pick that survives stays selected. A
// dropped one is looked for again by its text: "shell" is gone but is the beginning of "shell7",
// so that becomes selected, while "rootless" begins no remaining entry and the box ends up without
// a selection.
TEST_P(StrictDropsRootlessChords, AndReselectsByTheRememberedText) {
  auto f = AppFixture::OnFixture("gui/strict_rootless_chords.ini");
  f->Start();
  f->Choose(ID_CHORDCOMBO, QString::fromLatin1(GetParam().chosen));
  f->Trigger(CM_STRICT);
  EXPECT_TRUE(f->Ctx().Run.StrictMode);
  EXPECT_EQ(f->Items(ID_CHORDCOMBO), QStringList({"maj", "shell7"}));
  EXPECT_EQ(f->Selected(ID_CHORDCOMBO), QString::fromLatin1(GetParam().selectedAfter));

  // Off again: the full list comes back.
  f->Trigger(CM_STRICT);
  // Only the mode and the list are checked on the way back; which chord is selected after
  // switching off is left open here.
  EXPECT_FALSE(f->Ctx().Run.StrictMode);
  EXPECT_EQ(f->Items(ID_CHORDCOMBO), QStringList({"maj", "rootless", "shell", "shell7"}));
}

INSTANTIATE_TEST_SUITE_P(Gui, StrictDropsRootlessChords,
                         ::testing::Values(StrictCase{"rootless", ""}, StrictCase{"shell", "shell7"},
                                           StrictCase{"maj", "maj"}));

// The file is changed behind the running window, so the lists can only show the new entries if
// Rescan reads it again. The selection has to survive the refill of both boxes.
TEST(GuiFrame, RescanReadsTheEditedFileAndKeepsTheSelection) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Choose(ID_CHORDCOMBO, "maj7");
  std::string text = f->IniBytes();
  // The leading newline ends the file's last line should it lack a line end, so that [Chords]
  // starts a line of its own. The additions come last in the file and are expected last in the
  // lists.
  text += "\n[Chords]\nm=1 b3 5\n\n[Tunings]\nBass=4 E1 A1 D2 G2\n";
  WriteText(f->Ini(), text);

  f->Trigger(CM_RESCAN);
  EXPECT_EQ(f->Items(ID_CHORDCOMBO), QStringList({"maj", "maj7", "m"}));
  EXPECT_EQ(f->Items(ID_TUNINGCOMBO), QStringList({"Standard", "Bass"}));
  EXPECT_EQ(f->Selected(ID_CHORDCOMBO), "maj7");
  EXPECT_EQ(f->Selected(ID_TUNINGCOMBO), "Standard");
  // Bass has four strings, but Standard is still the chosen tuning, so the root string box must
  // keep six entries.
  EXPECT_EQ(f->Combo(ID_ROOTSTRINGCOMBO).count(), 6);
}

// A selected tuning or chord gone from the file: the first entry takes its
// place, the status line says so, and F5 calculates it.
TEST(GuiFrame, RescanThatLosesTheSelectedTuningSelectsTheFirstAndCalculateWorks) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f->Frame()));
  std::string text = f->IniBytes();
  text += "\n[Tunings]\nOpen Z=6 D2 A2 D3 F#3 A3 D4\n";
  WriteText(f->Ini(), text);
  f->Trigger(CM_RESCAN);
  f->Choose(ID_TUNINGCOMBO, "Open Z");
  f->Choose(ID_CHORDCOMBO, "maj7");
  QMetaObject::invokeMethod(&f->Frame().TuningWatch(), "timeout");

  std::string withoutMaj7 = FixtureText("gui/calculate_c_major.ini");
  withoutMaj7.erase(withoutMaj7.find("maj7=1 3 5 7\n"), 13);
  WriteText(f->Ini(), withoutMaj7);
  f->Trigger(CM_RESCAN);
  EXPECT_EQ(f->Frame().statusBar()->currentMessage(),
            "Rescan: chord maj7 is no longer in the file; maj selected; "
            "tuning Open Z is no longer in the file; Standard selected.");
  EXPECT_EQ(f->Selected(ID_TUNINGCOMBO), "Standard");
  EXPECT_EQ(f->Selected(ID_CHORDCOMBO), "maj");
  EXPECT_EQ(f->Combo(ID_ROOTSTRINGCOMBO).count(), 6);
  EXPECT_GE(f->Combo(ID_ROOTSTRINGCOMBO).currentIndex(), 0);

  QTest::keyClick(&f->Frame(), Qt::Key_F5);
  f->Settle();
  EXPECT_TRUE(f->Ctx().Calculation.Voicings);
  EXPECT_EQ(f->Ctx().Calculation.Selection.Tuning, "Standard");
}

// The status line says whether the settings file holds rejected entries to
// look at, or that it could not be read at all.
TEST(GuiFrame, RescanSaysHowManyEntriesWereRejectedOrThatTheFileCannotBeRead) {
  // Four rescans in one window: a good file, one with bad entries, the good one again, and none at
  // all. The order matters, because the third shows that the count starts from zero and the last
  // needs filled lists that could be lost.
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Trigger(CM_RESCAN);
  EXPECT_EQ(f->Frame().statusBar()->currentMessage(), "Rescan: all entries loaded.");

  WriteText(f->Ini(), FixtureText("gui/rescan_rejected_entries.ini"));
  f->Trigger(CM_RESCAN);
  EXPECT_EQ(f->Frame().statusBar()->currentMessage(),
            "Rescan: 2 entries were rejected; the last: unexpected EOL in Short.");
  // A file that can be read replaces the lists even when entries in it are rejected; only the
  // unreadable file further down keeps the old ones.
  EXPECT_EQ(f->Items(ID_CHORDCOMBO), QStringList({"maj"}));
  // The text of the last rejection is also stored under ErrorMsg, and it must match the one shown
  // in the status line.
  EXPECT_EQ(f->Ctx().Profile.GetString("ErrorMsg", "LastError", "", 128), "unexpected EOL in Short");

  // Counted afresh each time, not added up.
  WriteText(f->Ini(), FixtureText("gui/calculate_c_major.ini"));
  f->Trigger(CM_RESCAN);
  EXPECT_EQ(f->Frame().statusBar()->currentMessage(), "Rescan: all entries loaded.");

  // A file gone (renamed by hand, say) is not a catalogue without entries.
  f->Choose(ID_CHORDCOMBO, "maj7");
  // The file moves within its folder, so the folder still exists and only the settings path itself
  // leads nowhere.
  std::filesystem::rename(f->Ini(), f->Dir() / "renamed.ini");
  f->Trigger(CM_RESCAN);
  EXPECT_EQ(f->Frame().statusBar()->currentMessage(),
            "Rescan: FRETWISE.INI cannot be read; the lists are kept as they were.");
  EXPECT_EQ(f->Items(ID_CHORDCOMBO), QStringList({"maj", "maj7"}));
  EXPECT_EQ(f->Selected(ID_CHORDCOMBO), "maj7");
  // Rescan must not create the file either: a new one at this path would take the place of the one
  // that was renamed.
  EXPECT_FALSE(std::filesystem::exists(f->Ini()));
}

TEST(GuiFrame, TheTuningWatchRefillsTheRootStringsForANewTuning) {
  auto f = AppFixture::OnFixture("gui/restore_prefix_rule.ini");
  f->Start();
  f->Choose(ID_ROOTSTRINGCOMBO, "5");

  struct Step {
    const char* tuning;
    int strings;
    const char* rootString;  // kept when it fits, otherwise half the strings
  };
  for (const Step& step : {Step{"Bass", 4, "2"}, Step{"Drop D", 6, "2"}}) {
    f->Choose(ID_TUNINGCOMBO, QString::fromLatin1(step.tuning));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->Combo(ID_ROOTSTRINGCOMBO).count() == step.strings; }, 5000))
        << step.tuning;
    EXPECT_EQ(f->Selected(ID_ROOTSTRINGCOMBO), QString::fromLatin1(step.rootString)) << step.tuning;
    EXPECT_EQ(f->Frame().LastTuningName(), step.tuning);
  }
}

// The expected file is built with the same profile writer from a copy of the bytes before Exit,
// and the two are compared byte for byte. That catches a missing key as well as an extra key or a
// changed line elsewhere.
TEST(GuiFrame, ExitWritesExactlyTheSelectionAndTheWindowRectangle) {
  auto f = AppFixture::OnFixture("gui/exit_keeps_unselected_chord.ini");
  f->Start();
  // The file names a chord that the list does not offer, so the box starts without a selection.
  // The last check of this test depends on that.
  ASSERT_EQ(f->Selected(ID_CHORDCOMBO), "");
  f->Choose(ID_KEYCOMBO, "E");
  f->Choose(ID_FRETCOMBO, "5");
  f->Choose(ID_TUNINGCOMBO, "DADGAD");
  f->Settle();
  // Taken after the choices have settled, so that whatever they may have written themselves is in
  // both files and only Exit's own writing is compared.
  const std::string before = f->IniBytes();
  // Read while the window is still open, since Exit hides it. It is the outer rectangle, with the
  // window's frame.
  const QRect outer = f->Frame().frameGeometry();

  // What the file must become: the same bytes with these keys set, in this order.
  ScratchDir expectedDir;
  WriteText(expectedDir.Path() / "FRETWISE.INI", before);
  PrivateProfile expected(expectedDir.Path() / "FRETWISE.INI");
  expected.WriteString("Parameter", "LastKey", "E");
  expected.WriteString("Parameter", "LastFret", "5");
  expected.WriteString("Parameter", "LastTuning", "DADGAD");
  // The four numbers are left, top, right and bottom. Right is left plus width, not
  // QRect::right(), which is one less: left 10 and width 800 give 810 here, but 809 there.
  const std::string winSize = std::to_string(outer.left()) + " " + std::to_string(outer.top()) + " " +
                              std::to_string(outer.left() + outer.width()) + " " +
                              std::to_string(outer.top() + outer.height());
  expected.WriteString("Parameter", "WinSize", winSize);

  f->Trigger(CM_EXIT);
  EXPECT_FALSE(f->Frame().isVisible());
  EXPECT_EQ(f->IniBytes(), ReadText(expectedDir.Path() / "FRETWISE.INI"));
  // With no chord selected, Exit leaves LastChord alone instead of emptying it, so a chord that is
  // only missing from the list for now is not forgotten.
  EXPECT_EQ(f->Ctx().Profile.GetString("Parameter", "LastChord", "", kSelectionTextCapacity), "gone");
}

// The counterpart to Exit: the selection differs from the file in two boxes, yet closing the
// window directly must leave every byte as it was.
TEST(GuiFrame, ClosingTheWindowOtherwiseSavesNothing) {
  auto f = AppFixture::OnFixture("gui/exit_keeps_unselected_chord.ini");
  f->Start();
  f->Choose(ID_KEYCOMBO, "E");
  f->Choose(ID_CHORDCOMBO, "m");
  f->Settle();
  const std::string before = f->IniBytes();
  EXPECT_TRUE(f->Frame().close());
  f->Settle();
  EXPECT_FALSE(f->Frame().isVisible());
  EXPECT_EQ(f->IniBytes(), before);
}

// An editor that writes the arguments it was given, one a line, beside itself.
std::filesystem::path WriteRecordingEditor(const std::filesystem::path& dir) {
  const std::filesystem::path script = dir / "editor.sh";
  WriteText(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"${0%/*}/args.txt\"\n");
  // The script is started as a program of its own, so it needs the execute permission, which
  // owner_all includes.
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script;
}

// The editor text goes into the line unchanged, quotes and all, so it must not contain a line end.
std::string EditorSettings(const std::string& editor) {
  return "[Parameter]\nMidiDevice=none\nPrefEditor=" + editor + "\n";
}

// The arguments are joined straight to the script's path, so a row that has any must begin with a
// blank.
struct EditorCase {
  const char* arguments;  // after the script's path
  const char* expected;   // the arguments it received, one a line, before the file name
};

class EditIniFile : public ::testing::TestWithParam<EditorCase> {};

// The script records what it was really given, so the check is on the arguments after splitting
// and not on the command line. The settings file's path must be the last of them, as one argument.
TEST_P(EditIniFile, StartsTheEditorWithItsOwnArgumentsAndTheFileNeverThroughAShell) {
  ScratchDir tools;
  const std::filesystem::path editor = WriteRecordingEditor(tools.Path());
  AppFixture f(EditorSettings(editor.string() + GetParam().arguments));
  f.Start();
  // This handler would succeed if asked. It is there to record whether the file was handed to the
  // desktop although the editor started.
  const DesktopHandlerOnPath desktop(0);

  f.Trigger(CM_EDITINI);
  const std::filesystem::path args = tools.Path() / "args.txt";
  // The path is the last argument the script writes, so once its name shows up the lines before it
  // are there too.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ReadText(args).find("FRETWISE.INI") != std::string::npos; }, 5000));
  EXPECT_EQ(ReadText(args), std::string(GetParam().expected) + f.Ini().string() + "\n");
  f.Settle();
  EXPECT_EQ(desktop.Arguments(), "");
  EXPECT_TRUE(f.Messages().boxes.empty());
  EXPECT_FALSE(std::filesystem::exists(f.Dir() / "pwned"));
}

// Quotes group and then drop out: "two words" arrives as one argument. Shell characters have no
// meaning and are split only at blanks, so the third row yields the three arguments ;, touch and
// pwned, and the fourth yields $(touch and pwned).
INSTANTIATE_TEST_SUITE_P(Gui, EditIniFile,
                         ::testing::Values(EditorCase{"", ""}, EditorCase{" --line \"two words\"", "--line\ntwo words\n"},
                                           EditorCase{" ; touch pwned", ";\ntouch\npwned\n"},
                                           EditorCase{" $(touch pwned)", "$(touch\npwned)\n"}));

// The editor set here cannot be started, so the desktop's handler gets the file's path as its only
// argument. The handler ends with 0, which counts as opened, and so no message may appear.
TEST(GuiFrame, AnEditorThatCannotStartHandsTheFileToTheDesktop) {
  AppFixture f(EditorSettings("NOTEPAD.EXE"));
  f.Start();
  const DesktopHandlerOnPath desktop(0);
  f.Trigger(CM_EDITINI);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.Arguments().empty(); }, 5000));
  EXPECT_EQ(desktop.Arguments(), f.Ini().string() + "\n");
  // Gives a message that comes late the time to arrive before the list of boxes is checked for
  // being empty.
  f.Settle();
  EXPECT_TRUE(f.Messages().boxes.empty());
}

// One way for both the editor and the desktop's handler to fail, with the full text the user must
// then see.
struct NoEditorCase {
  const char* editor;
  std::optional<int> handlerExit;  // none: no handler on PATH
  const char* message;
};

class NoEditorStarts : public ::testing::TestWithParam<NoEditorCase> {};

// A message box says why, the handler's exit status included, and nothing
// of the file changes.
TEST_P(NoEditorStarts, AMessageBoxSaysWhy) {
  const NoEditorCase& c = GetParam();
  AppFixture f(EditorSettings(c.editor));
  f.Start();
  const std::string before = f.IniBytes();
  const DesktopHandlerOnPath desktop(c.handlerExit);
  f.Trigger(CM_EDITINI);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Messages().boxes.empty(); }, 5000));
  f.Settle();
  ASSERT_EQ(f.Messages().boxes.size(), 1u);
  // The file's path last, to open it by hand.
  EXPECT_EQ(f.Messages().boxes[0].text, std::string(c.message) + " Open the file by hand: " + f.Ini().string());
  EXPECT_EQ(f.Messages().boxes[0].caption, "Edit INI file");
  EXPECT_EQ(f.Messages().boxes[0].icon, MessageIcon::Stop);
  EXPECT_EQ(f.IniBytes(), before);
}

// The rows differ in how each side fails: neither can be started; the editor cannot be started and
// the handler ends with 3; no editor is set and the handler ends with 4. An editor is quoted as
// set, with its arguments.
INSTANTIATE_TEST_SUITE_P(
    Gui, NoEditorStarts,
    ::testing::Values(
        NoEditorCase{"/no/such/editor --new", std::nullopt,
                     "No editor could be started for FRETWISE.INI. The editor \"/no/such/editor --new\" could not be "
                     "started, and the desktop's handler (xdg-open) could not be started."},
        NoEditorCase{"NOTEPAD.EXE", 3,
                     "No editor could be started for FRETWISE.INI. The editor \"NOTEPAD.EXE\" could not be started, "
                     "and the desktop's handler (xdg-open) failed with exit status 3."},
        NoEditorCase{"", 4,
                     "No editor could be started for FRETWISE.INI. No editor is set (PrefEditor), and the desktop's "
                     "handler (xdg-open) failed with exit status 4."}));

// A program in the scratch folder: the shell script body.
std::filesystem::path WriteScript(const std::filesystem::path& dir, const char* name, const std::string& body) {
  const std::filesystem::path script = dir / name;
  // The body follows the interpreter line directly, so it must bring its own line ends.
  WriteText(script, "#!/bin/sh\n" + body);
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script;
}

// An editor that ends with an error at once did not open the file: the
// desktop's handler is asked, and when it fails too, the box names both.
TEST(GuiFrame, AnEditorThatFailsAtOnceHandsTheFileToTheDesktop) {
  ScratchDir tools;
  const std::string editor = WriteScript(tools.Path(), "failing-editor", "exit 3\n").string();
  for (const std::optional<int> handlerExit : {std::optional<int>(0), std::optional<int>()}) {
    AppFixture f(EditorSettings(editor));
    f.Start();
    const DesktopHandlerOnPath desktop(handlerExit);
    f.Trigger(CM_EDITINI);
    if (handlerExit) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.Arguments().empty(); }, 5000));
      EXPECT_EQ(desktop.Arguments(), f.Ini().string() + "\n");
      f.Settle();
      EXPECT_TRUE(f.Messages().boxes.empty());
    } else {
      ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Messages().boxes.empty(); }, 5000));
      EXPECT_EQ(f.Messages().boxes[0].text, "No editor could be started for FRETWISE.INI. The editor \"" + editor +
                                                "\" failed with exit status 3, and the desktop's handler (xdg-open) "
                                                "could not be started. Open the file by hand: " +
                                                f.Ini().string());
    }
  }
}

// The editor is the user's: closing the window does not end it.
TEST(GuiFrame, TheEditorOutlivesTheWindow) {
  // The editor sleeps for a second before it leaves its sign, while the window is destroyed right
  // after the command. The file can therefore appear only if the process lives on without the
  // window.
  ScratchDir tools;
  // The sign is written to the tools folder and not to the fixture's, because the fixture is
  // already gone by then.
  const std::filesystem::path alive = tools.Path() / "alive.txt";
  const std::filesystem::path editor = WriteScript(tools.Path(), "slow-editor", "sleep 1\necho alive > \"" +
                                                                                    alive.string() + "\"\n");
  // Held by pointer so that the test can destroy the whole fixture midway and go on waiting.
  auto f = std::make_unique<AppFixture>(EditorSettings(editor.string()));
  f->Start();
  f->Trigger(CM_EDITINI);
  f.reset();
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(alive); }, 10000));
}

// Help: the shortcuts the menus show, with the keys of no menu item, and
// where the settings file is, its path one click from the clipboard.
TEST(GuiFrame, TheHelpMenuShowsTheShortcutsAndTheSettingsFile) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  QStringList texts;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
    dialog->accept();
  });
  f->Trigger(CM_SHORTCUTS);
  for (const char* text : {"<b>F5</b>", "Calculate Voicing", "<b>Ctrl+R</b>", "Rescan INI file", "<b>Escape</b>",
                           "<b>Return</b>", "Chord finder"}) {
    EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text << " in " << texts.join("|").toStdString();
  }

  QString shownPath;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shownPath = dialog->findChild<QLabel*>(QStringLiteral("settingsPath"))->text();
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (button->text() == "Copy path") button->click();
    }
    dialog->accept();
  });
  f->Trigger(CM_SETTINGSFILE);
  const QString path = QString::fromStdString(std::filesystem::absolute(f->Ini()).string());
  EXPECT_EQ(shownPath, path);
  EXPECT_EQ(QApplication::clipboard()->text(), path);
}

TEST(GuiFrame, AboutAndPrinterSetupRunTheirDialogsModally) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();

  QString aboutTitle;
  QStringList aboutLines;
  // The command does not return while its modal dialog is open. The timer is therefore set
  // beforehand and fires inside the dialog's own event loop, where it reads the texts and closes
  // the dialog. Without accept() the Trigger below would never come back.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // This leaves only the lambda, not the test; the title and the lines then stay empty and the
    // checks after the command fail.
    ASSERT_NE(dialog, nullptr);
    aboutTitle = dialog->windowTitle();
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (!label->text().isEmpty()) aboutLines << label->text();
    }
    dialog->accept();
  });
  f->Trigger(CM_ABOUT);
  EXPECT_EQ(aboutTitle, "About Fretwise ...");
  // Stops the test on a wrong count, as last() must not be called on an empty list.
  ASSERT_EQ(aboutLines.size(), 4);
  EXPECT_TRUE(aboutLines.last().contains(FRETWISE_VERSION));

  EXPECT_TRUE(PrinterSetupShowsTheWindowsPrinter(*f));
}

// "menu/submenu/item" for every item; "-" for a separator.
QStringList MenuOutline(const QMenu& menu, const QString& path, std::map<QString, QAction*>& items) {
  // Walks the menu depth first, in the order shown. Both results come from the same walk: the
  // outline for comparing the structure, and the map for reaching a single item afterwards.
  QStringList outline;
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      outline << path + "/-";
    } else if (action->menu()) {
      // A submenu gets no line of its own; it shows only in the paths of its items.
      outline << MenuOutline(*action->menu(), path + "/" + action->text(), items);
    } else {
      // The map's key leaves out the shortcut that the outline shows: the line "&File/&Print
      // Ctrl+P" belongs to the key "&File/&Print".
      const QString item = path + "/" + action->text();
      const QString keys = action->shortcut().toString();
      outline << item + (keys.isEmpty() ? QString() : " " + keys);
      items[item] = action;
    }
  }
  return outline;
}

bool IsBlank(QWidget& widget) {
  // The fixed format gives every pixel full opacity, so comparing with opaque white is exact. A
  // single pixel of another colour makes the widget count as painted.
  const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

TEST(GuiFrame, TheMenuOffersTheCommandsAndItsItemsGiveThem) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  QStringList outline;
  std::map<QString, QAction*> items;
  for (QAction* top : f->Frame().menuBar()->actions()) outline << MenuOutline(*top->menu(), top->text(), items);
  // Every menu and item has its mnemonic; the common commands show their keys.
  EXPECT_EQ(outline, QStringList({
                         "&File/&Calculate Voicing F5",
                         "&File/-",
                         "&File/&Print Ctrl+P",
                         "&File/Print pre&view",
                         "&File/Printer Set&up",
                         "&File/Expor&t ...",
                         "&File/-",
                         "&File/E&xit Ctrl+Q",
                         "&Edit/&Copy Ctrl+C",
                         "&View/S&hapes",
                         "&View/Finger &numbers in shapes",
                         "&View/&Left-handed",
                         "&View/&Columns/&Auto",
                         "&View/&Columns/&One",
                         "&View/-",
                         "&View/Zoom &in Ctrl+=",
                         "&View/Zoom &out Ctrl+-",
                         "&View/Actual si&ze Ctrl+0",
                         "&View/-",
                         "&View/STRICT Ctrl+T",
                         "&Play/MIDI play Ctrl+M",
                         "&Play/MIDI arpeggio Ctrl+Shift+M",
                         "&Options/&General Options",
                         "&Options/-",
                         "&Options/C&olors/&Interval colors ...",
                         "&Options/C&olors/&Fret color",
                         "&Options/C&olors/&String color",
                         "&Options/-",
                         "&Options/&Display Font ...",
                         "&Options/&MIDI Setup ...",
                         "&Options/-",
                         "&Options/&Edit INI file ... Ctrl+E",
                         "&Options/&Rescan INI file Ctrl+R",
                         "&Misc/Chord &finder ... Ctrl+F",
                         "&Help/&Keyboard shortcuts",
                         "&Help/&Settings file",
                         "&Help/-",
                         "&Help/&About Fretwise ...",
                     }))
      << outline.join("|").toStdString();

  // The toolbar's Calculate and Print buttons are these items.
  for (const char* item : {"&File/&Calculate Voicing", "&File/&Print"}) {
    EXPECT_NE(f->Frame().Toolbar()->widgetForAction(items.at(item)), nullptr) << item;
  }
  QWidget& view = *f->Client().viewport();
  f->Settle();
  ASSERT_TRUE(IsBlank(view));
  items.at("&File/&Calculate Voicing")->trigger();
  f->Settle();
  EXPECT_FALSE(IsBlank(view));

  QAction& finderItem = *items.at("&Misc/Chord &finder ...");
  finderItem.trigger();
  f->Settle();
  ASSERT_NE(f->Frame().Finder().Window(), nullptr);
  EXPECT_TRUE(f->Frame().Finder().Window()->isVisible());
  EXPECT_TRUE(finderItem.isChecked());
  finderItem.trigger();
  EXPECT_EQ(f->Frame().Finder().Window(), nullptr);
  EXPECT_FALSE(finderItem.isChecked());
}

// The keys reach their commands from anywhere in the window, Return from any toolbar box.
TEST(GuiFrame, ShortcutsGiveTheirCommands) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  const DesktopHandlerOnPath desktop(0);
  f->Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f->Frame()));
  std::map<int, int> given;
  for (int id : {CM_CALCULATE, CM_PRINT, CM_EXIT, CM_RESCAN, CM_EDITINI, CM_CHORDFINDER, CM_COPY}) {
    QObject::connect(&f->Action(id), &QAction::triggered, [&given, id] { ++given[id]; });
  }
  QWidget* focus = f->Client().viewport();
  focus->setFocus();
  const std::pair<QKeyCombination, int> keys[] = {
      {Qt::Key_F5, CM_CALCULATE},
      {Qt::CTRL | Qt::Key_R, CM_RESCAN},
      {Qt::CTRL | Qt::Key_E, CM_EDITINI},
      {Qt::CTRL | Qt::Key_C, CM_COPY},
  };
  for (const auto& [key, id] : keys) {
    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    f->Settle();
    EXPECT_EQ(given[id], 1) << id;
  }
  EXPECT_TRUE(f->Ctx().Run.Calculated);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !desktop.Arguments().empty(); }, 5000));

  for (int combo : {ID_KEYCOMBO, ID_CHORDCOMBO, ID_FRETCOMBO, ID_ROOTSTRINGCOMBO, ID_TUNINGCOMBO}) {
    const int before = given[CM_CALCULATE];
    f->Combo(combo).setFocus();
    QTest::keyClick(&f->Combo(combo), Qt::Key_Return);
    EXPECT_EQ(given[CM_CALCULATE], before + 1) << combo;
  }
  {
    // A capo typed and Return: the capo is taken, then the view calculated.
    const int before = given[CM_CALCULATE];
    QSpinBox& capo = *f->Frame().CapoBox();
    capo.setFocus();
    capo.selectAll();
    QTest::keyClicks(&capo, "3");
    QTest::keyClick(&capo, Qt::Key_Return);
    EXPECT_EQ(given[CM_CALCULATE], before + 1);
    EXPECT_EQ(f->Ctx().Settings.Capo, 3);
  }
  // Alt+F opens the File menu.
  QTest::keyClick(focus, Qt::Key_F, Qt::AltModifier);
  f->Settle();
  QMenu* file = f->Frame().menuBar()->actions().first()->menu();
  EXPECT_TRUE(file->isVisible());
  file->close();
  f->Settle();

  QTest::keyClick(focus, Qt::Key_F, Qt::ControlModifier);
  f->Settle();
  EXPECT_NE(f->Frame().Finder().Window(), nullptr);
  f->Trigger(CM_CHORDFINDER);
  f->Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f->Frame()));
  QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier);
  f->Settle();
  EXPECT_EQ(given[CM_EXIT], 1);
  EXPECT_FALSE(f->Frame().isVisible());
}

TEST(GuiFrame, RestingOnAButtonShowsItsHintInTheStatusLine) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  // Wide enough for the whole toolbar (the offscreen screen is narrow).
  f->Frame().showNormal();
  f->Frame().resize(1600, 600);
  f->Frame().raise();
  f->Frame().activateWindow();
  f->Settle();
  const std::pair<int, const char*> hints[] = {
      {CM_CALCULATE, "Calculate Voicings"}, {CM_STRICT, "STRICT Mode on/off"}, {CM_PRINT, "Print voicings"}};
  for (const auto& [id, hint] : hints) {
    QWidget* button = f->Frame().Toolbar()->widgetForAction(&f->Action(id));
    // From the view onto the button, so that the pointer enters it.
    QTest::mouseMove(f->Client().viewport(), f->Client().viewport()->rect().center());
    f->Settle();
    QTest::mouseMove(button, button->rect().center());
    f->Settle();

    EXPECT_EQ(f->Frame().statusBar()->currentMessage(), QString::fromLatin1(hint)) << id;
  }
  // For these only the hint stored in the action is checked; the pointer is not moved over them.
  const std::pair<int, const char*> menuHints[] = {{CM_EXIT, "Exit Program"}, {CM_ABOUT, "Nice to know"},
                                                   {CM_MIDIPLAY, "Set MidiPlay on/off"},
                                                   {CM_ARPEGGIO, "Set MIDI Arpeggio on/off"},
                                                   {CM_PRINTERSETUP, "Setup printer"}};
  for (const auto& [id, hint] : menuHints) EXPECT_EQ(f->Action(id).statusTip(), QString::fromLatin1(hint)) << id;
  // The STRICT button's tooltip says what the mode changes, beyond its name.
  const QString strictTip = f->Frame().Toolbar()->widgetForAction(&f->Action(CM_STRICT))->toolTip();
  // Two words are looked for and not the whole text, so the wording is free as long as it mentions
  // both root and octave.
  EXPECT_TRUE(strictTip.contains("root") && strictTip.contains("octave")) << strictTip.toStdString();
}

TEST(GuiFrame, MenusMovesAndResizesCloseTheDropDownLists) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Frame().showNormal();
  f->Settle();
  // The menu's signal is emitted directly, so no real menu pops up and closes the list by itself.
  // The move and the resize start from the current values, so that each one really changes the
  // window.
  const std::function<void()> events[] = {
      [&] { Q_EMIT f->Frame().menuBar()->actions().first()->menu()->aboutToShow(); },
      [&] { f->Frame().move(f->Frame().pos() + QPoint(7, 5)); },
      [&] { f->Frame().resize(f->Frame().size() - QSize(20, 10)); },
  };
  for (const auto& event : events) {
    f->Combo(ID_CHORDCOMBO).showPopup();
    f->Settle();
    // The list must be seen open before each event; only then does its being closed afterwards say
    // something about the event.
    ASSERT_TRUE(f->Combo(ID_CHORDCOMBO).view()->isVisible());
    event();
    f->Settle();
    EXPECT_FALSE(f->Combo(ID_CHORDCOMBO).view()->isVisible());
  }
}

}  // namespace
}  // namespace fretwise::gui::testing
