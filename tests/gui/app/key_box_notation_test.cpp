// The key box writes its keys in the notation in use and reads what is typed in it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/view/voicing_table.h"
#include "gui/app/command_ids.h"
#include "gui/support/app_fixture.h"

namespace fretwise::gui::testing {
namespace {

std::unique_ptr<AppFixture> StartedWith(const std::string& parameters) {
  std::string ini = FixtureText("gui/key_box_symbols.ini");
  ini.insert(ini.find("MidiTime"), parameters);
  auto f = std::make_unique<AppFixture>(ini);
  f->Start();
  f->Settle();
  return f;
}

TEST(GuiKeyBoxNotation, UnderGermanOffersHAndTakesBAsBFlat) {
  auto f = StartedWith("Notation=German\n");
  EXPECT_EQ(f->Items(ID_KEYCOMBO), QStringList({"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "B", "H"}));
  QLineEdit& edit = *f->Combo(ID_KEYCOMBO).lineEdit();
  auto type = [&](const QString& text) {
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Return);
    f->Settle();
  };
  struct Case {
    const char* typed;
    const char* key;  // as the settings file and the search hold it
    const char* shown;
    const char* chord;
    const char* keyLine;
  } const cases[] = {
      {"B", "Bb", "B", "maj", "For key B: B D F "},
      {"H", "B", "H", "maj", "For key H: H D# F# "},
      {"Hm7", "B", "H", "m7", "For key H: H D F# A "},
      {"Bmaj7", "Bb", "B", "maj7", "For key B: B D F A "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type(QString::fromLatin1(c.typed));
    EXPECT_EQ(f->Selected(ID_KEYCOMBO), c.shown);
    EXPECT_EQ(edit.text(), c.shown);
    EXPECT_EQ(f->Selected(ID_CHORDCOMBO), c.chord);
    ASSERT_TRUE(f->Ctx().Calculation.Voicings);
    EXPECT_EQ(f->Ctx().Calculation.Selection.Key, c.key);
    EXPECT_EQ(HeaderLines(*f->Ctx().Calculation.Voicings, false)[2], c.keyLine);
  }
  // The saved key is the English one, so that the file reads the same under any notation.
  f->Trigger(CM_EXIT);
  f->Settle();
  EXPECT_NE(f->IniBytes().find("LastKey=Bb\n"), std::string::npos);
}

TEST(GuiKeyBoxNotation, SolfegeWritesTheTuningLineAndLabelsAndTakesEnglishKeysToo) {
  auto f = StartedWith("Notation=Solfege\n");
  f->Trigger(CM_CALCULATE);
  f->Settle();
  ASSERT_TRUE(f->Ctx().Calculation.Voicings);
  const VoicingResult& result = *f->Ctx().Calculation.Voicings;
  EXPECT_EQ(HeaderLines(result, false)[3], "Tuning = Standard (Mi2 La2 Re3 Sol3 Si3 Mi4)");
  EXPECT_EQ(RowLabel(result, 6, 2), "[ 2]Si3:   ");
  EXPECT_EQ(f->Items(ID_KEYCOMBO).first(), "Do");
  // The English name of a key selects it too, shown in the notation.
  QLineEdit& edit = *f->Combo(ID_KEYCOMBO).lineEdit();
  for (const char* typed : {"Sol", "G"}) {
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, QString::fromLatin1(typed));
    QTest::keyClick(&edit, Qt::Key_Return);
    f->Settle();
    EXPECT_EQ(f->Selected(ID_KEYCOMBO), "Sol") << typed;
    EXPECT_EQ(f->Ctx().Calculation.Selection.Key, "G") << typed;
  }
}

}  // namespace
}  // namespace fretwise::gui::testing
