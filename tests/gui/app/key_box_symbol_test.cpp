// A chord symbol typed into the key box selects its key and chord on Return.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

#include "gui/app/command_ids.h"
#include "gui/support/app_fixture.h"

namespace fretwise::gui::testing {
namespace {

TEST(GuiKeyBox, ReturnOnAChordSymbolSelectsItsKeyAndChordAndCalculates) {
  auto f = AppFixture::OnFixture("gui/key_box_symbols.ini");
  f->Start();
  f->Settle();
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
    const char* key;
    const char* chord;
  } const cases[] = {{"Bbm7", "Bb", "m7"}, {"G/B", "G", "maj"}, {"Dmaj7", "D", "maj7"}, {"E", "E", "maj7"}};
  for (const Case& c : cases) {
    type(QString::fromUtf8(c.typed));
    EXPECT_EQ(f->Selected(ID_KEYCOMBO), c.key) << c.typed;
    EXPECT_EQ(f->Selected(ID_CHORDCOMBO), c.chord) << c.typed;
    EXPECT_EQ(edit.text(), c.key) << c.typed;
    // The view shows what was calculated from it.
    ASSERT_TRUE(f->Ctx().Calculation.Voicings) << c.typed;
    EXPECT_EQ(f->Ctx().Calculation.Selection.Key, c.key) << c.typed;
    EXPECT_EQ(f->Ctx().Calculation.Selection.Chord, c.chord) << c.typed;
  }
  // A symbol the catalogue lacks changes nothing and says why.
  type(QStringLiteral("Cm7b5"));
  EXPECT_EQ(f->Selected(ID_CHORDCOMBO), "maj7");
  EXPECT_EQ(f->Frame().statusBar()->currentMessage().toStdString(), "no catalogue chord for Cm7b5: 1 b3 b5 b7");
}

}  // namespace
}  // namespace fretwise::gui::testing
