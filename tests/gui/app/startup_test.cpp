// Start-up: the restored selection, the first start, the MIDI buttons, and
// settings files that cannot be written or hold odd names.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "gui/support/app_fixture.h"
#include "core/platform/plain_selection_list.h"
#include "core/settings/catalogue.h"
#include "core/settings/settings_location.h"
#include "core/settings/starter_catalogue.h"
#include "core/settings/text_capacities.h"
#include "core/files/temporary_names.h"
#include "support/ended_process.h"
#include "support/folder_entries.h"
#include "support/run_program.h"
#include "support/unwritable_folder.h"

namespace fretwise::gui::testing {
namespace {

struct RestoreCase {
  const char* fixture;
  const char* key;
  const char* chord;
  const char* fret;
  const char* tuning;
  int rootStrings;
  const char* rootString;
};

class RestoredSelection : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(RestoredSelection, PutsBackTheFirstEntryThatBeginsWithTheSavedText) {
  const RestoreCase& c = GetParam();
  auto f = AppFixture::OnFixture(c.fixture);
  f->Start();
  EXPECT_EQ(f->Selected(ID_KEYCOMBO), QString::fromLatin1(c.key));
  EXPECT_EQ(f->Selected(ID_CHORDCOMBO), QString::fromLatin1(c.chord));
  EXPECT_EQ(f->Selected(ID_FRETCOMBO), QString::fromLatin1(c.fret));
  EXPECT_EQ(f->Selected(ID_TUNINGCOMBO), QString::fromLatin1(c.tuning));
  EXPECT_EQ(f->Combo(ID_ROOTSTRINGCOMBO).count(), c.rootStrings);
  EXPECT_EQ(f->Selected(ID_ROOTSTRINGCOMBO), QString::fromLatin1(c.rootString));
  // The fixed lists are always full, in their order.
  EXPECT_EQ(f->Items(ID_KEYCOMBO), QStringList({"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "Bb", "B"}));
  EXPECT_EQ(f->Items(ID_FRETCOMBO), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
  EXPECT_EQ(f->Ctx().Profile.GetString("ErrorMsg", "LastError", "", 128), "None.");
}

INSTANTIATE_TEST_SUITE_P(
    Gui, RestoredSelection,
    ::testing::Values(
        // "c#" selects C#, "1" selects 1 (not 10), m7 selects m7b5 standing above m7.
        RestoreCase{"gui/restore_prefix_rule.ini", "C#", "m7b5", "1", "Standard", 6, "3"},
        // Names since removed: no chord, no tuning, no root strings.
        RestoreCase{"gui/restore_removed_names.ini", "G", "", "3", "", 0, ""}));

TEST(GuiStartup, WindowOpensMaximizedWithTheCaption) {
  auto f = AppFixture::OnFixture("gui/restore_prefix_rule.ini");
  f->Start();
  EXPECT_TRUE(f->Frame().isVisible());
  EXPECT_TRUE(f->Frame().windowState() & Qt::WindowMaximized);
  EXPECT_EQ(f->Frame().windowTitle(), "Fretwise");
  EXPECT_FALSE(f->Frame().windowIcon().isNull());
}

// Whether a drawing holds any pixel that is not wholly clear.
bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).alpha() != 0) return true;
    }
  }
  return false;
}

// The icons come from the program's SVG files: each toolbar button and the
// window draw one at the sizes asked for.
TEST(GuiStartup, TheToolbarButtonsAndTheWindowShowTheirIcons) {
  auto f = AppFixture::OnFixture("gui/restore_prefix_rule.ini");
  f->Start();
  QToolBar& toolbar = *f->Frame().Toolbar();
  int buttons = 0;
  for (QAction* action : toolbar.actions()) {
    const auto* button = qobject_cast<QToolButton*>(toolbar.widgetForAction(action));
    if (!button) continue;
    ++buttons;
    SCOPED_TRACE(action->text().toStdString());
    const QImage drawn = button->icon().pixmap(toolbar.iconSize()).toImage();
    EXPECT_EQ(drawn.size(), toolbar.iconSize());
    EXPECT_TRUE(HasInk(drawn));
  }
  EXPECT_EQ(buttons, 5);
  for (const int side : {16, 32, 64}) {
    EXPECT_TRUE(HasInk(f->Frame().windowIcon().pixmap(side, side).toImage())) << side;
  }
}

TEST(GuiStartup, FirstStartWritesTheStarterCatalogueAndSaysSo) {
  AppFixture f(std::nullopt);
  ASSERT_FALSE(std::filesystem::exists(f.Ini()));
  f.Start();
  ASSERT_TRUE(std::filesystem::exists(f.Ini()));
  EXPECT_TRUE(f.Frame().statusBar()->currentMessage().contains("starter catalogue has been written"));
  // The starter spells by key: the seventeen keys are offered.
  EXPECT_EQ(f.Items(ID_KEYCOMBO),
            QStringList({"C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#", "Gb", "G", "G#", "Ab", "A", "A#", "Bb", "B"}));

  // The lists are the starter's, as the catalogue loads them from its text.
  ScratchDir other;
  WriteText(other.Path() / "FRETWISE.INI", StarterCatalogue());
  Context starter(other.Path() / "FRETWISE.INI");
  PlainSelectionList chords;
  PlainSelectionList tunings;
  starter.Lists.ChordCombo = &chords;
  starter.Lists.TuningCombo = &tunings;
  LoadChords(starter.Profile, starter.Lists.ChordCombo, starter.Run.StrictMode, starter.Errors);
  LoadTunings(starter.Profile, starter.Lists.TuningCombo, starter.Errors);
  ASSERT_FALSE(chords.Entries().empty());
  EXPECT_EQ(f.Combo(ID_CHORDCOMBO).count(), chords.Count());
  EXPECT_EQ(f.Combo(ID_TUNINGCOMBO).count(), tunings.Count());
  for (int i = 0; i < chords.Count(); ++i) {
    EXPECT_EQ(f.Combo(ID_CHORDCOMBO).itemData(i).toByteArray().toStdString(), chords.Text(i));
  }
}

// Every run starts with a clean error record; a file that has one already is
// not written at all (a write is a synced replace of the whole file).
TEST(GuiStartup, TheErrorRecordIsCleanedAndAFileWithACleanOneIsLeftAlone) {
  const auto inode = [](const std::filesystem::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
  };
  struct Case {
    const char* record;
    bool written;
  } const cases[] = {{"LastError=None.", false}, {"LastError=unexpected EOL in Short", true}, {"", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    AppFixture f(FixtureText("gui/calculate_c_major.ini") + "\n[ErrorMsg]\n" + c.record + "\n");
    const auto before = inode(f.Ini());
    f.Start();
    EXPECT_EQ(f.Ctx().Profile.GetString("ErrorMsg", "LastError", "", 128), "None.");
    EXPECT_EQ(inode(f.Ini()) != before, c.written);
  }
}

TEST(GuiStartup, AnExistingSettingsFileIsNotReplaced) {
  const std::string text = FixtureText("gui/restore_removed_names.ini");
  AppFixture f(text);
  f.Start();
  EXPECT_EQ(f.Items(ID_CHORDCOMBO), QStringList({"maj"}));
  EXPECT_FALSE(f.Frame().statusBar()->currentMessage().contains("starter"));
}

TEST(GuiStartup, WithoutMidiOutputThePlayButtonsAreDisabled) {
  auto f = AppFixture::OnFixture("gui/restore_prefix_rule.ini");
  f->Start();
  ASSERT_EQ(f->Ctx().Run.MidiOut, nullptr);
  for (int id : {CM_MIDIPLAY, CM_ARPEGGIO}) {
    EXPECT_FALSE(f->Action(id).isEnabled()) << id;
    EXPECT_FALSE(f->Frame().Toolbar()->widgetForAction(&f->Action(id))->isEnabled()) << id;
  }
  for (int id : {CM_CALCULATE, CM_STRICT, CM_PRINT, CM_EXIT, CM_RESCAN, CM_CHORDFINDER}) {
    EXPECT_TRUE(f->Action(id).isEnabled()) << id;
  }
}

// The window is up before the MIDI output has been tried; once it has, the
// status line says what was found and the MIDI buttons follow.
TEST(GuiStartup, TheWindowComesUpBeforeTheMidiOutputAndTheStatusLineSaysWhatWasFound) {
  const auto midiStatus = [](AppFixture& f) {
    for (const QLabel* label : f.Frame().statusBar()->findChildren<QLabel*>()) {
      if (label->text().startsWith(QStringLiteral("MIDI"))) return label->text();
    }
    return QString();
  };
  const auto tried = [](AppFixture& f) {
    while (!f.App().MidiTried()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QApplication::processEvents();
  };
  struct Case {
    bool log;
    const char* status;
  } const cases[] = {{false, "MIDI: no output"}, {true, "MIDI: "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    auto f = AppFixture::OnFixture("gui/restore_prefix_rule.ini");  // MidiDevice=none
    {
      const std::optional<MidiLogOutput> output =
          c.log ? std::make_optional<MidiLogOutput>(f->MidiLogFile()) : std::nullopt;
      f->App().Start();
    }
    EXPECT_TRUE(f->Frame().isVisible());
    EXPECT_FALSE(f->App().MidiTried());
    EXPECT_EQ(midiStatus(*f), QString());
    tried(*f);
    EXPECT_TRUE(midiStatus(*f).startsWith(QString::fromLatin1(c.status))) << midiStatus(*f).toStdString();
    EXPECT_EQ(f->Ctx().Run.MidiOut != nullptr, c.log);
    EXPECT_EQ(f->Action(CM_MIDIPLAY).isEnabled(), c.log);
    EXPECT_EQ(f->Action(CM_ARPEGGIO).isEnabled(), c.log);
  }
}

// The sound libraries come as a module beside the program (or in its library
// folder); this test program has none, as a window installed without it.
TEST(GuiStartup, WithoutItsSoundModuleTheWindowShowsItsViewAndHasNoMidiOutput) {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  ASSERT_FALSE(std::filesystem::exists(program.parent_path() / "libfretwise-devices.so"));
  std::string text = FixtureText("gui/calculate_c_major.ini");
  const std::string none = "MidiDevice=none";
  ASSERT_NE(text.find(none), std::string::npos);
  AppFixture f(text.replace(text.find(none), none.size(), "MidiDevice=synth\nSoundFont=font.sf2"));
  WriteText(f.Dir() / "font.sf2", "RIFF");
  f.Start();
  QString status;
  for (const QLabel* label : f.Frame().statusBar()->findChildren<QLabel*>()) {
    if (label->text().startsWith(QStringLiteral("MIDI"))) status = label->text();
  }
  // With the reason: the module is missing.
  EXPECT_TRUE(status.startsWith("MIDI: no output (")) << status.toStdString();
  EXPECT_TRUE(status.contains("libfretwise-devices.so")) << status.toStdString();
  EXPECT_EQ(f.Ctx().Run.MidiOut, nullptr);
  EXPECT_FALSE(f.Action(CM_MIDIPLAY).isEnabled());

  QSignalSpy painted(&f.Client(), &TChordClient::CalculatedViewPainted);
  f.Trigger(CM_CALCULATE);
  f.Settle();
  EXPECT_GE(painted.count(), 1);
}

// A settings file that cannot be made: the window runs on the built-in
// starter catalogue in memory and says that settings cannot be saved.
TEST(GuiStartup, ASettingsFileThatCannotBeMadeLeavesTheWindowOnTheBuiltInCatalogue) {
  ScratchDir dir;
  // A folder named by hand that does not exist is not made; nor is a
  // configuration folder whose place a plain file takes.
  WriteText(dir / "fretwise", "not a folder");
  // The configuration folder the window looks in unasked (no FRETWISE.INI in
  // the working directory), where nothing can be written.
  const fretwise::testing::UnwritableFolder config;
  const SettingsLocation located = LocateSettingsFile(dir / "work", config.Path().c_str(), nullptr);
  ASSERT_FALSE(located.found);
  ASSERT_EQ(located.file, located.configFile);
  const std::vector<std::pair<std::filesystem::path, bool>> cases{{dir / "no-such-folder" / "FRETWISE.INI", false},
                                                                  {dir / "fretwise" / "FRETWISE.INI", true},
                                                                  {located.file, true}};
  for (const auto& [ini, makeFolder] : cases) {
    SCOPED_TRACE(ini.string());
    RecordingMessageBoxes messages;
    TChordApp app(ini, makeFolder);
    app.Ctx().Messages = &messages;
    app.Start();
    QApplication::processEvents();
    TChordFrame& frame = *app.Frame();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(frame.statusBar()->currentMessage().contains("Settings cannot be saved")) <<
        frame.statusBar()->currentMessage().toStdString();
    EXPECT_GT(frame.Combo(ID_CHORDCOMBO)->count(), 10);
    EXPECT_GT(frame.Combo(ID_TUNINGCOMBO)->count(), 1);

    frame.Combo(ID_KEYCOMBO)->setCurrentIndex(4);
    frame.Action(CM_EXIT)->trigger();
    EXPECT_FALSE(frame.isVisible());
    EXPECT_TRUE(frame.statusBar()->currentMessage().contains("could not be saved"));
    EXPECT_FALSE(std::filesystem::exists(ini));
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder"));
  EXPECT_EQ(ReadText(dir / "fretwise"), "not a folder");
  EXPECT_FALSE(std::filesystem::exists(config.Path() / "fretwise"));
}

TEST(GuiStartup, AReadOnlySettingsFileKeepsItsBytesAndTheWindowSaysSo) {
  auto f = AppFixture::OnFixture("gui/restore_prefix_rule.ini");
  const std::string before = f->IniBytes();
  std::filesystem::permissions(f->Dir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // The superuser writes into read-only folders; make the write fail as a read-only one would.
  if (::access(f->Dir().c_str(), W_OK) == 0) {
    f->Ctx().Profile.SetBeforeRenameHook([] { throw std::runtime_error("read-only folder"); });
  }
  f->Start();
  EXPECT_TRUE(f->Frame().statusBar()->currentMessage().contains("could not be saved"));
  EXPECT_EQ(f->Selected(ID_CHORDCOMBO), "m7b5");

  f->Choose(ID_KEYCOMBO, "E");
  f->Trigger(CM_EXIT);
  EXPECT_FALSE(f->Frame().isVisible());
  EXPECT_EQ(f->IniBytes(), before);
}

TEST(GuiStartup, NamesInACodePageAreShownAsLatin1AndSavedWithTheirOwnBytes) {
  auto f = AppFixture::OnFixture("gui/latin1_and_long_names.ini");
  f->Start();
  // The 300- and 200-character names are rejected by the catalogue, not shown.
  EXPECT_EQ(f->Items(ID_CHORDCOMBO), QStringList({"maj", QString::fromLatin1("Dur\xe9" "e")}));
  EXPECT_EQ(f->Items(ID_TUNINGCOMBO), QStringList({"Standard", QString::fromLatin1("Accord \xe9\xe9")}));
  EXPECT_EQ(f->Selected(ID_CHORDCOMBO), QString::fromLatin1("Dur\xe9" "e"));
  EXPECT_EQ(f->Selected(ID_TUNINGCOMBO), QString::fromLatin1("Accord \xe9\xe9"));
  EXPECT_EQ(f->Combo(ID_ROOTSTRINGCOMBO).count(), 6);

  f->Trigger(CM_CALCULATE);
  f->Settle();
  f->Trigger(CM_EXIT);
  EXPECT_EQ(f->Ctx().Profile.GetString("Parameter", "LastChord", "", kSelectionTextCapacity), "Dur\xe9" "e");
  EXPECT_EQ(f->Ctx().Profile.GetString("Parameter", "LastTuning", "", kSelectionTextCapacity), "Accord \xe9\xe9");
}

TEST(GuiStartup, TheEditFieldsTakeOneCharacterLessThanTheirTextLength) {
  auto f = AppFixture::OnFixture("gui/restore_prefix_rule.ini");
  f->Start();
  // The key box takes a chord symbol as long as a chord name.
  const std::pair<int, int> limits[] = {{ID_KEYCOMBO, 31},       {ID_FRETCOMBO, 2}, {ID_ROOTSTRINGCOMBO, 2},
                                        {ID_CHORDCOMBO, 31},     {ID_TUNINGCOMBO, 31}};
  for (const auto& [id, length] : limits) {
    QLineEdit* edit = f->Combo(id).lineEdit();
    edit->clear();
    QTest::keyClicks(edit, QString(40, QLatin1Char('q')));
    EXPECT_EQ(edit->text().size(), length) << id;
  }
}

}  // namespace
}  // namespace fretwise::gui::testing

namespace fretwise::gui::testing {
namespace {

// Where there is no display at all, the help and the version still print.
TEST(GuiProgram, HelpAndVersionNeedNoDisplay) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.insert("QT_QPA_PLATFORM", "xcb");
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(FRETWISE_APP, {QString::fromLatin1(option)});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    EXPECT_TRUE(out.contains(std::string_view(option) == "--help" ? "--ini" : "Fretwise ")) << out.toStdString();
  }
}

TEST(GuiProgram, TheIniOptionStartsOnAnotherFile) {
  ScratchDir dir;
  QProcess program;
  program.setWorkingDirectory(QString::fromStdString(dir.Path().string()));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(environment);
  program.start(FRETWISE_APP, {"--ini", "other.ini"});
  ASSERT_TRUE(program.waitForStarted(5000));
  // A first start on that file: the starter catalogue, then the fresh error record.
  const std::filesystem::path other = dir.Path() / "other.ini";
  EXPECT_TRUE(QTest::qWaitFor([&] { return ReadText(other).find("LastError=None.") != std::string::npos; }, 10000));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "FRETWISE.INI"));
  program.kill();
  program.waitForFinished(5000);
}

}  // namespace
}  // namespace fretwise::gui::testing

namespace fretwise::gui::testing {
namespace {

// The window program without --ini: FRETWISE.INI in the working directory
// when there is one, otherwise the configuration folder, where a first start
// writes the starter catalogue.
TEST(GuiProgram, FindsItsSettingsInTheWorkingDirectoryElseTheConfigurationFolder) {
  ScratchDir dir;
  const std::filesystem::path work = dir / "work";
  const std::filesystem::path config = dir / "config";
  const std::filesystem::path configIni = config / "fretwise" / "FRETWISE.INI";
  std::filesystem::create_directories(work);
  // Runs the window until file holds a fresh error record, the last thing start-up writes.
  const auto runUntilWritten = [&](const std::filesystem::path& file) {
    QProcess program;
    program.setWorkingDirectory(QString::fromStdString(work.string()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.string()));
    program.setProcessEnvironment(environment);
    program.start(FRETWISE_APP, {});
    EXPECT_TRUE(program.waitForStarted(5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadText(file).find("LastError=None.") != std::string::npos; },
                                20000));
    program.kill();
    program.waitForFinished(5000);
  };

  runUntilWritten(configIni);
  const std::string written = ReadText(configIni);
  EXPECT_EQ(written.find(std::string(StarterCatalogue()).substr(0, 200)), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(work));

  WriteText(work / "FRETWISE.INI", FixtureText("rescan_before.ini"));
  runUntilWritten(work / "FRETWISE.INI");
  EXPECT_EQ(ReadText(configIni), written);

  // The help wraps long lines; the paths hold no blanks.
  const auto help = fretwise::testing::RunProgram({FRETWISE_APP, "--help"},
                                                  {{"QT_QPA_PLATFORM", "offscreen"},
                                                   {"XDG_CONFIG_HOME", config.string()}},
                                                  work, std::chrono::seconds(60));
  EXPECT_EQ(help.exitCode, 0);
  std::string unwrapped = help.out;
  std::erase_if(unwrapped, [](char c) { return c == ' ' || c == '\n'; });
  EXPECT_NE(unwrapped.find((work / "FRETWISE.INI").string()), std::string::npos) << help.out;
  EXPECT_NE(unwrapped.find(configIni.string()), std::string::npos) << help.out;
}

}  // namespace
}  // namespace fretwise::gui::testing

namespace fretwise::gui::testing {
namespace {

// A settings file that is there but cannot be used (UTF-16, a link that
// points nowhere) is left exactly as it is: the window says why in the status
// line and runs on the built-in catalogue.
TEST(GuiStartup, ASettingsFileThatCannotBeUsedIsLeftAloneAndTheWindowSaysWhy) {
  ScratchDir dir;
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string_view("[Chords]\r\nmaj7=1 3 5 7\r\n")) utf16 += std::string{c, '\0'};
  WriteText(dir / "utf16.ini", utf16);
  std::filesystem::create_symlink(dir / "unmounted" / "FRETWISE.INI", dir / "dangling.ini");
  const std::pair<const char*, const char*> cases[] = {{"utf16.ini", "UTF-16"},
                                                       {"dangling.ini", "link that points nowhere"}};
  for (const auto& [name, said] : cases) {
    SCOPED_TRACE(name);
    RecordingMessageBoxes messages;
    TChordApp app(dir / name);
    app.Ctx().Messages = &messages;
    app.Start();
    QApplication::processEvents();
    TChordFrame& frame = *app.Frame();
    const QString status = frame.statusBar()->currentMessage();
    EXPECT_TRUE(status.contains(QString::fromLatin1(said))) << status.toStdString();
    EXPECT_TRUE(status.contains("built-in starter catalogue")) << status.toStdString();
    EXPECT_GT(frame.Combo(ID_CHORDCOMBO)->count(), 10);
    frame.Combo(ID_KEYCOMBO)->setCurrentIndex(4);
    frame.Action(CM_EXIT)->trigger();
  }
  EXPECT_EQ(ReadText(dir / "utf16.ini"), utf16);
  EXPECT_FALSE(std::filesystem::exists(dir / "unmounted"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.ini"));
}

}  // namespace
}  // namespace fretwise::gui::testing

namespace fretwise::gui::testing {
namespace {

// What a write killed before its rename left goes at the next start, though
// that start writes nothing (the error record already says "None.").
TEST(GuiStartup, RemovesTheTemporariesOfKilledWritesWithoutWriting) {
  ScratchDir dir;
  const std::string text = "[ErrorMsg]\nLastError=None.\n[Chords]\nmaj=1 3 5\n[Tunings]\nStandard=6 E2 A2 D3 G3 B3 E4\n";
  WriteText(dir / "FRETWISE.INI", text);
  const std::string stale = TemporaryFileName("FRETWISE.INI", fretwise::testing::EndedProcessId(), "0123456789abcdef");
  const std::string running = TemporaryFileName("FRETWISE.INI", ::getpid(), "0123456789abcdef");
  WriteText(dir / stale, "half a file");
  WriteText(dir / running, "another write under way");
  TChordApp app(dir / "FRETWISE.INI");
  RecordingMessageBoxes messages;
  app.Ctx().Messages = &messages;
  app.Start();
  EXPECT_EQ(ReadText(dir / "FRETWISE.INI"), text);
  EXPECT_EQ(fretwise::testing::FolderEntries(dir.Path()), (std::vector<std::string>{running, "FRETWISE.INI"}));
}

}  // namespace
}  // namespace fretwise::gui::testing

namespace fretwise::gui::testing {
namespace {

// A working-directory file others could have put there is passed over: the
// window says why in the status line, the configuration folder's file is
// used (a first start writes it), and the planted file is neither read nor
// written. With no configuration folder the run stays in memory.
TEST(GuiStartup, AWorkingDirectoryFileThatIsNotTheUsersIsPassedOverWithAWord) {
  ScratchDir dir;
  const std::filesystem::path work = dir / "work";
  std::filesystem::create_directories(work);
  const std::string planted = "[Parameter]\nPrefEditor=/tmp/planted\n[Chords]\nplanted=1 5\n";
  WriteText(work / "FRETWISE.INI", planted);
  std::filesystem::permissions(work, std::filesystem::perms::all);  // anyone may write, not sticky
  const std::string config = (dir / "config").string();
  for (const bool configKnown : {true, false}) {
    SCOPED_TRACE(configKnown ? "configuration folder" : "no configuration folder");
    const SettingsLocation location = LocateSettingsFile(work, configKnown ? config.c_str() : nullptr, nullptr);
    ASSERT_FALSE(location.distrusted.empty());
    RecordingMessageBoxes messages;
    TChordApp app(location.file, true);
    app.Ctx().Messages = &messages;
    app.PassOverWorkingFile(location);
    app.Start();
    QApplication::processEvents();
    TChordFrame& frame = *app.Frame();
    const QString status = frame.statusBar()->currentMessage();
    EXPECT_TRUE(status.contains("is not used")) << status.toStdString();
    EXPECT_TRUE(status.contains("folder others may write")) << status.toStdString();
    EXPECT_GT(frame.Combo(ID_CHORDCOMBO)->count(), 10);
    EXPECT_EQ(frame.Combo(ID_CHORDCOMBO)->findText("planted"), -1);
    EXPECT_NE(app.Ctx().Settings.PrefEditor, "/tmp/planted");
    frame.Action(CM_EXIT)->trigger();
    EXPECT_EQ(std::filesystem::exists(location.configFile), configKnown);
  }
  EXPECT_EQ(ReadText(work / "FRETWISE.INI"), planted);
}

}  // namespace
}  // namespace fretwise::gui::testing
