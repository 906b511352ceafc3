// The toolbar's combo boxes as selection lists: filling them selects nothing,
// and text typed into an edit field selects the entry it names when editing
// ends, or leaves no selection.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>

#include "gui/support/app_fixture.h"
#include "core/platform/selection_list.h"
#include "core/settings/text_capacities.h"
#include "gui/view/display_text.h"

namespace fretwise::gui::testing {
namespace {

bool AllWhite(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != Qt::white) return false;
    }
  }
  return true;
}

TEST(GuiComboSelection, AStartWithoutSavedSelectionSelectsNothingAnywhere) {
  auto f = AppFixture::OnFixture("gui/no_parameter_section.ini");
  f->Start();
  // A few ticks of the tuning watch: no tuning, so no root strings either.
  for (int tick = 0; tick < 3; ++tick) QMetaObject::invokeMethod(&f->Frame().TuningWatch(), "timeout");
  EXPECT_EQ(f->Combo(ID_KEYCOMBO).count(), 12);
  EXPECT_EQ(f->Combo(ID_FRETCOMBO).count(), 11);
  EXPECT_EQ(f->Combo(ID_CHORDCOMBO).count(), 2);
  EXPECT_EQ(f->Combo(ID_TUNINGCOMBO).count(), 2);
  for (int id : {ID_KEYCOMBO, ID_CHORDCOMBO, ID_FRETCOMBO, ID_TUNINGCOMBO}) {
    EXPECT_EQ(f->Combo(id).currentIndex(), -1) << id;
    EXPECT_TRUE(f->Combo(id).currentText().isEmpty()) << id;
  }
  EXPECT_EQ(f->Combo(ID_ROOTSTRINGCOMBO).count(), 0);

  QSignalSpy painted(&f->Client(), &TChordClient::CalculatedViewPainted);
  f->Trigger(CM_CALCULATE);
  f->Settle();
  EXPECT_EQ(painted.count(), 0);
  EXPECT_TRUE(AllWhite(f->Client().viewport()->grab().toImage()));
}

TEST(GuiComboSelection, AStrictChangeWithNoChordSelectedLeavesNone) {
  auto f = AppFixture::OnFixture("gui/no_parameter_section.ini");
  f->Start();
  f->Trigger(CM_STRICT);
  f->Settle();
  EXPECT_EQ(f->Combo(ID_CHORDCOMBO).count(), 2);
  EXPECT_EQ(f->Combo(ID_CHORDCOMBO).currentIndex(), -1);
}

TEST(GuiComboSelection, SortedBoxesOrderAsTheCommandLineListsDo) {
  auto f = AppFixture::OnFixture("sorted_names_case_and_bytes.ini");
  f->Start();
  EXPECT_EQ(f->Items(ID_CHORDCOMBO), QStringList({"aug", "Dim", "m7", "Maj", "maj7", "zz",
                                                  QString::fromUtf8("\u00C9t"), QString::fromUtf8("\u00E9t")}));
  EXPECT_EQ(f->Items(ID_TUNINGCOMBO), QStringList({"Bass", "DADGAD", "drop D", "Standard"}));
}

// Replaces the edit field's text by typing, as the user does.
void TypeInto(QComboBox& combo, const QString& text) {
  combo.lineEdit()->selectAll();
  QTest::keyClick(combo.lineEdit(), Qt::Key_Backspace);
  QTest::keyClicks(combo.lineEdit(), text);
}

std::string SelectedChord(AppFixture& f) { return SelectedText(*f.Ctx().Lists.ChordCombo); }

struct TypedCase {
  const char* name;
  const char* typed;
  const char* shown;     // the edit field's text afterwards
  int selected;          // -1: none
};

class TypedWithEnter : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedWithEnter, SelectsTheEntryNamedElseTheFirstCompletedOrNone) {
  const TypedCase& c = GetParam();
  // maj, m7b5, m7; m7b5 selected.
  auto f = AppFixture::OnFixture("gui/restore_prefix_rule.ini");
  f->Start();
  f->Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f->Frame()));
  QComboBox& chords = f->Combo(ID_CHORDCOMBO);
  chords.setFocus();
  TypeInto(chords, QString::fromLatin1(c.typed));
  QTest::keyClick(chords.lineEdit(), Qt::Key_Return);
  EXPECT_EQ(chords.currentIndex(), c.selected);
  EXPECT_EQ(chords.currentText(), QString::fromLatin1(c.shown));
  EXPECT_EQ(f->Ctx().Lists.ChordCombo->SelectedIndex(), c.selected);
}

INSTANTIATE_TEST_SUITE_P(Gui, TypedWithEnter,
                         ::testing::Values(TypedCase{"CaseIgnored", "MA", "maj", 0},
                                           // The exact name m7 stands below m7b5, which also begins with it.
                                           TypedCase{"TheNamedEntryWins", "m7", "m7", 2},
                                           TypedCase{"CompletedFromTheTop", "m", "maj", 0},
                                           TypedCase{"NoEntry", "xyz", "xyz", -1}),
                         [](const auto& test) { return std::string(test.param.name); });

// Typed as a player types: each key, in either case, and each chord name,
// then Return once; the entry named is selected and calculated.
TEST(GuiComboSelection, EachKeyAndEachNameTypedSelectsItselfThoughALongerOneStandsAbove) {
  auto f = AppFixture::OnFixture("gui/typed_names.ini");
  f->Start();
  f->Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f->Frame()));
  const QStringList keys = f->Items(ID_KEYCOMBO);
  ASSERT_EQ(keys.size(), 17);
  struct Typed {
    int box;
    QString text;
  };
  std::vector<Typed> typed;
  for (const QString& key : keys) {
    typed.push_back({ID_KEYCOMBO, key});
    typed.push_back({ID_KEYCOMBO, key.toLower()});
  }
  for (const char* chord : {"maj7", "maj", "m7", "m", "MAJ", "M"}) typed.push_back({ID_CHORDCOMBO, chord});
  for (const Typed& t : typed) {
    SCOPED_TRACE(t.text.toStdString());
    QComboBox& box = f->Combo(t.box);
    box.setFocus();
    TypeInto(box, t.text);
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    f->Settle();
    const int named = box.findText(t.text, Qt::MatchFixedString);
    ASSERT_GE(named, 0);
    EXPECT_EQ(box.currentIndex(), named);
    EXPECT_EQ(box.currentText(), box.itemText(named));
    const SelectionTexts& calculated = f->Ctx().Calculation.Selection;
    EXPECT_EQ(t.box == ID_KEYCOMBO ? calculated.Key : calculated.Chord, TextBytes(box.itemText(named)));
  }
}

// The rest of an entry offered while typing goes when deleted, and Return
// does not bring it back.
TEST(GuiComboSelection, ACompletionDeletedStaysDeleted) {
  auto f = AppFixture::OnFixture("gui/typed_names.ini");
  f->Start();
  f->Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f->Frame()));
  QComboBox& chords = f->Combo(ID_CHORDCOMBO);
  chords.setFocus();
  TypeInto(chords, "ma");
  EXPECT_EQ(chords.lineEdit()->text(), "maj7");
  EXPECT_EQ(chords.lineEdit()->selectedText(), "j7");
  QTest::keyClick(chords.lineEdit(), Qt::Key_Backspace);
  EXPECT_EQ(chords.lineEdit()->text(), "ma");
  QTest::keyClick(chords.lineEdit(), Qt::Key_Return);
  EXPECT_EQ(chords.currentIndex(), -1);
  EXPECT_EQ(chords.currentText(), "ma");

  QComboBox& keys = f->Combo(ID_KEYCOMBO);
  keys.setFocus();
  TypeInto(keys, "G");
  EXPECT_EQ(keys.lineEdit()->text(), "G");
  QTest::keyClick(keys.lineEdit(), Qt::Key_B);
  EXPECT_EQ(keys.lineEdit()->text(), "Gb");
  QTest::keyClick(keys.lineEdit(), Qt::Key_Backspace);
  QTest::keyClick(keys.lineEdit(), Qt::Key_Return);
  EXPECT_EQ(f->Selected(ID_KEYCOMBO), "G");
}

TEST(GuiComboSelection, TypedTextThatMatchesNothingLeavesNoChordForCalculateAndExit) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  QComboBox& chords = f->Combo(ID_CHORDCOMBO);
  ASSERT_EQ(f->Selected(ID_CHORDCOMBO), "maj");
  TypeInto(chords, "xyz");
  // Not yet applied, the typed text already hides the entry it replaced.
  EXPECT_EQ(SelectedChord(*f), "");
  QTest::keyClick(chords.lineEdit(), Qt::Key_Return);
  EXPECT_EQ(chords.currentIndex(), -1);
  EXPECT_EQ(chords.currentText(), "xyz");

  QSignalSpy painted(&f->Client(), &TChordClient::CalculatedViewPainted);
  f->Trigger(CM_CALCULATE);
  f->Settle();
  EXPECT_EQ(painted.count(), 0);
  f->Trigger(CM_EXIT);
  EXPECT_EQ(f->Ctx().Profile.GetString("Parameter", "LastChord", "", kSelectionTextCapacity), "maj");
}

TEST(GuiComboSelection, LeavingTheEditFieldAppliesTheTypedText) {
  auto f = AppFixture::OnFixture("gui/restore_prefix_rule.ini");
  f->Start();
  f->Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f->Frame()));
  QComboBox& chords = f->Combo(ID_CHORDCOMBO);
  QComboBox& keys = f->Combo(ID_KEYCOMBO);

  f->Choose(ID_CHORDCOMBO, "maj");
  chords.setFocus();
  TypeInto(chords, "m7b");
  keys.setFocus();
  EXPECT_EQ(f->Selected(ID_CHORDCOMBO), "m7b5");
  EXPECT_EQ(chords.currentText(), "m7b5");

  chords.setFocus();
  TypeInto(chords, "q");
  keys.setFocus();
  EXPECT_EQ(chords.currentIndex(), -1);
  EXPECT_EQ(chords.currentText(), "q");

  // Only typing counts: passing through a box leaves its entry alone, though
  // a higher one also begins with its text.
  f->Choose(ID_CHORDCOMBO, "m7");
  chords.setFocus();
  keys.setFocus();
  EXPECT_EQ(f->Selected(ID_CHORDCOMBO), "m7");
}

}  // namespace
}  // namespace fretwise::gui::testing
