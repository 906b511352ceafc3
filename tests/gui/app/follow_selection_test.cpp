// The view and the selection: with FollowSelection a pick shows at once and
// silently; without, the status line says the view is stale until Calculate.
#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>

#include "gui/support/app_fixture.h"

namespace fretwise::gui::testing {
namespace {

std::string WithFollow(const char* value) {
  std::string text = FixtureText("gui/typed_names.ini");
  const std::string section = "[Parameter]\n";
  text.insert(text.find(section) + section.size(), std::string("FollowSelection=") + value + "\n");
  return text;
}

QLabel& StaleNote(AppFixture& f) {
  return *f.Frame().statusBar()->findChild<QLabel*>(QStringLiteral("staleNote"));
}

TEST(GuiFollowSelection, TheRestoredSelectionAndEachPickAreCalculatedSilentlyAndCalculateStillPlays) {
  AppFixture f(WithFollow("1"));
  f.StartOnMidiLog();
  ASSERT_NE(f.Ctx().Run.MidiOut, nullptr);
  EXPECT_TRUE(f.Ctx().Run.Calculated);
  ASSERT_TRUE(f.Ctx().Calculation.Voicings);
  EXPECT_EQ(f.Ctx().Calculation.Selection.Chord, "maj7");
  f.Action(CM_MIDIPLAY).trigger();
  ASSERT_TRUE(f.Ctx().Run.MidiPlay);

  for (const char* chord : {"m", "m7"}) {
    f.Choose(ID_CHORDCOMBO, chord);
    f.Settle();
    EXPECT_EQ(f.Ctx().Calculation.Selection.Chord, chord);
    EXPECT_TRUE(f.Ctx().Calculation.Voicings);
  }
  f.Choose(ID_KEYCOMBO, "Eb");
  f.Choose(ID_FRETCOMBO, "3");
  f.Settle();
  EXPECT_EQ(f.Ctx().Calculation.Selection.Key, "Eb");
  EXPECT_EQ(f.Ctx().Calculation.Selection.FretWindow, "3");
  EXPECT_EQ(f.MidiLog(), "");
  EXPECT_FALSE(StaleNote(f).isVisible());

  f.Trigger(CM_CALCULATE);
  f.Settle();
  EXPECT_NE(f.MidiLog(), "");
}

TEST(GuiFollowSelection, WithoutItAChangedSelectionIsMarkedStaleUntilCalculate) {
  AppFixture f(WithFollow("0"));
  f.Start();
  EXPECT_FALSE(f.Ctx().Run.Calculated);
  EXPECT_TRUE(StaleNote(f).isVisible());
  EXPECT_TRUE(StaleNote(f).text().contains("press Calculate"));

  f.Trigger(CM_CALCULATE);
  f.Settle();
  EXPECT_FALSE(StaleNote(f).isVisible());

  f.Choose(ID_CHORDCOMBO, "m");
  f.Settle();
  EXPECT_EQ(f.Ctx().Calculation.Selection.Chord, "maj7");
  EXPECT_TRUE(StaleNote(f).isVisible());
  EXPECT_EQ(StaleNote(f).text(), "Selection changed: press Calculate (F5)");

  // Back to what was calculated: nothing is stale.
  f.Choose(ID_CHORDCOMBO, "maj7");
  f.Settle();
  EXPECT_FALSE(StaleNote(f).isVisible());
}

}  // namespace
}  // namespace fretwise::gui::testing
