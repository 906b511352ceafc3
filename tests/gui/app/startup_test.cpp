// Start-up: the restored selection, the first start, the MIDI buttons, and
// settings files that cannot be written or hold odd names.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProcess>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <unistd.h>

#include "gui/support/app_fixture.h"
#include "core/platform/plain_selection_list.h"
#include "core/settings/catalogue.h"
#include "core/settings/starter_catalogue.h"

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
  EXPECT_EQ(f->Frame().windowTitle(), "FretwiseApp");
  EXPECT_FALSE(f->Frame().windowIcon().isNull());
}

TEST(GuiStartup, FirstStartWritesTheStarterCatalogueAndSaysSo) {
  AppFixture f(std::nullopt);
  ASSERT_FALSE(std::filesystem::exists(f.Ini()));
  f.Start();
  ASSERT_TRUE(std::filesystem::exists(f.Ini()));
  EXPECT_TRUE(f.Frame().statusBar()->currentMessage().contains("starter catalogue has been written"));

  // The lists are the starter's, as the catalogue loads them from its text.
  ScratchDir other;
  WriteText(other.Path() / "FRETWISE.INI", StarterCatalogue());
  Context starter(other.Path() / "FRETWISE.INI");
  PlainSelectionList chords;
  PlainSelectionList tunings;
  starter.Lists.ChordCombo = &chords;
  starter.Lists.TuningCombo = &tunings;
  LoadChords(starter);
  LoadTunings(starter);
  ASSERT_FALSE(chords.Entries().empty());
  EXPECT_EQ(f.Combo(ID_CHORDCOMBO).count(), chords.Count());
  EXPECT_EQ(f.Combo(ID_TUNINGCOMBO).count(), tunings.Count());
  for (int i = 0; i < chords.Count(); ++i) {
    EXPECT_EQ(f.Combo(ID_CHORDCOMBO).itemData(i).toByteArray().toStdString(), chords.Text(i));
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

TEST(GuiStartup, ASettingsFileInAFolderThatDoesNotExistDoesNotStopTheWindow) {
  AppFixture f(std::nullopt, "no-such-folder/FRETWISE.INI");
  f.Start();
  EXPECT_TRUE(f.Frame().isVisible());
  EXPECT_TRUE(f.Frame().statusBar()->currentMessage().contains("could not be written"));
  EXPECT_EQ(f.Combo(ID_KEYCOMBO).count(), 12);
  EXPECT_EQ(f.Combo(ID_CHORDCOMBO).count(), 0);

  f.Choose(ID_KEYCOMBO, "E");
  f.Trigger(CM_EXIT);
  EXPECT_FALSE(f.Frame().isVisible());
  EXPECT_TRUE(f.Frame().statusBar()->currentMessage().contains("could not be saved"));
  EXPECT_FALSE(std::filesystem::exists(f.Ini()));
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
  EXPECT_EQ(f->Ctx().Profile.GetString("Parameter", "LastChord", "", 80), "Dur\xe9" "e");
  EXPECT_EQ(f->Ctx().Profile.GetString("Parameter", "LastTuning", "", 80), "Accord \xe9\xe9");
}

TEST(GuiStartup, TheEditFieldsTakeOneCharacterLessThanTheirTextLength) {
  auto f = AppFixture::OnFixture("gui/restore_prefix_rule.ini");
  f->Start();
  const std::pair<int, int> limits[] = {{ID_KEYCOMBO, 2},        {ID_FRETCOMBO, 2}, {ID_ROOTSTRINGCOMBO, 2},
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
