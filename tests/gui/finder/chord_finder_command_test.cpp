// "Chord finder ..." (CM_CHORDFINDER): opening and closing the finder with its check
// mark, the window it opens, and the commands that close or repaint it.
#include <gtest/gtest.h>

#include <QCloseEvent>

#include "support/recording_canvas.h"
#include "gui/finder/finder_fixture.h"

namespace fretwise::gui::testing {
namespace {

using fretwise::testing::RecordingCanvas;

TEST(GuiFinderCommand, TwiceOpensWithTheCheckMarkThenClosesAndRemovesIt) {
  FinderFixture f;
  TChordFrame& frame = f.App().Frame();
  EXPECT_FALSE(f.App().Action(CM_CHORDFINDER).isChecked());

  TChordFindWindow& finder = f.Open();
  EXPECT_TRUE(f.App().Action(CM_CHORDFINDER).isChecked());
  EXPECT_TRUE(finder.isVisible());
  // A tool window of the frame: it stays above the main window.
  EXPECT_TRUE(finder.isWindow());
  EXPECT_EQ(finder.windowType(), Qt::Tool);
  EXPECT_EQ(finder.parentWidget(), &frame);
  EXPECT_EQ(finder.windowTitle(), QStringLiteral("Chord Finder - Standard"));
  EXPECT_EQ(finder.pos(), QPoint(10, 80));
  const Qt::WindowFlags flags = finder.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  // Qt gives a window with a close button its system menu too.
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  for (const Qt::WindowType absent : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint}) {
    EXPECT_FALSE(flags.testFlag(absent)) << absent;
  }
  EXPECT_EQ(finder.cursor().shape(), Qt::CrossCursor);

  // Six strings, FS 30, SS 20: 20 + 13 FS + 8 CW wide, 8 SS + 4 LH high, fixed.
  const TSettings& s = f.Ctx().Settings;
  const QSize size(20 + 13 * 30 + 8 * s.CharWidth, 2 * 20 + 6 * 20 + 4 * s.LineHeight);
  EXPECT_EQ(finder.size(), size);
  EXPECT_EQ(finder.minimumSize(), size);
  EXPECT_EQ(finder.maximumSize(), size);
  EXPECT_EQ(finder.ResultLine()->geometry(), QRect(20, 20 + 6 * 20 + s.LineHeight, 80 * s.CharWidth, s.LineHeight + 4));
  EXPECT_EQ(finder.PromptLine()->geometry(),
            QRect(20, 20 + 6 * 20 + 2 * s.LineHeight + 5, 80 * s.CharWidth, s.LineHeight + 4));
  EXPECT_EQ(f.Prompt(), kRootPrompt);
  EXPECT_TRUE(f.Result().isEmpty());

  f.App().Trigger(CM_CHORDFINDER);
  EXPECT_EQ(frame.Finder().Window(), nullptr);
  EXPECT_FALSE(f.App().Action(CM_CHORDFINDER).isChecked());

  // And the next one opens a fresh finder.
  f.App().Trigger(CM_CHORDFINDER);
  ASSERT_NE(frame.Finder().Window(), nullptr);
  EXPECT_EQ(frame.Finder().Window()->Picks().RootString(), 0);
  EXPECT_TRUE(f.App().Action(CM_CHORDFINDER).isChecked());
}

TEST(GuiFinderCommand, TheFinderTakesTheTuningSelectedWhenItOpens) {
  FinderFixture f;
  f.App().Choose(ID_TUNINGCOMBO, "Bass");
  TChordFindWindow& finder = f.Open();
  EXPECT_EQ(finder.Picks().StringCount(), 4);
  const TSettings& s = f.Ctx().Settings;
  EXPECT_EQ(finder.height(), 2 * 20 + 4 * 20 + 4 * s.LineHeight);
  RecordingCanvas canvas;
  finder.PaintOn(canvas);
  EXPECT_EQ(canvas.TextsEqual("[ 4]E1").size(), 1u);

  // A later choice waits for the next opening.
  f.App().Choose(ID_TUNINGCOMBO, "Standard");
  f.App().Settle();
  EXPECT_EQ(finder.Picks().StringCount(), 4);
}

class CommandClosesTheFinder : public ::testing::TestWithParam<int> {};

TEST_P(CommandClosesTheFinder, AndRemovesTheCheckMark) {
  FinderFixture f;
  f.Open();
  f.App().Trigger(GetParam());
  f.App().Settle();
  EXPECT_EQ(f.App().Frame().Finder().Window(), nullptr);
  EXPECT_FALSE(f.App().Action(CM_CHORDFINDER).isChecked());
}

INSTANTIATE_TEST_SUITE_P(Gui, CommandClosesTheFinder, ::testing::Values(CM_CALCULATE, CM_EXIT));

TEST(GuiFinderCommand, ClosedByItsTitleBarTheFinderIsReleasedAndOneClickOpensItAgain) {
  FinderFixture f;
  f.Open();
  f.LeftClick(6, 3);
  // What the title bar's close button sends.
  QCloseEvent close;
  QApplication::sendEvent(&f.Finder(), &close);
  f.App().Settle();
  EXPECT_EQ(f.App().Frame().Finder().Window(), nullptr);
  EXPECT_FALSE(f.App().Action(CM_CHORDFINDER).isChecked());

  f.App().Trigger(CM_CHORDFINDER);
  f.App().Settle();
  ASSERT_NE(f.App().Frame().Finder().Window(), nullptr);
  EXPECT_TRUE(f.Finder().isVisible());
  EXPECT_EQ(f.Finder().Picks().RootString(), 0);
  EXPECT_TRUE(f.App().Action(CM_CHORDFINDER).isChecked());
}

TEST(GuiFinderCommand, TheCaptionNamesTheTuningTheFinderWasBuiltOn) {
  FinderFixture f;
  f.App().Choose(ID_TUNINGCOMBO, "Bass");
  EXPECT_EQ(f.Open().windowTitle(), QStringLiteral("Chord Finder - Bass"));
  f.App().Trigger(CM_CHORDFINDER);
  // No tuning selected: the caption alone.
  f.App().Combo(ID_TUNINGCOMBO).setCurrentIndex(-1);
  EXPECT_EQ(f.Open().windowTitle(), QStringLiteral("Chord Finder"));
}

TEST(GuiFinderCommand, ANewFretSpacingRepaintsTheOpenFinderInItsOldFrame) {
  FinderFixture f;
  TChordFindWindow& finder = f.Open();
  const QSize size = finder.size();
  const int labelWidth = finder.Frame().LabelWidth;

  // What the general options do while the finder is open.
  f.Ctx().Settings.FretSpacing = 40;
  f.App().Frame().Repaint();
  f.App().Settle();
  EXPECT_EQ(finder.size(), size);
  EXPECT_EQ(finder.Frame().LabelWidth, labelWidth);
  EXPECT_EQ(finder.Frame().TopMargin, 20);

  RecordingCanvas canvas;
  finder.PaintOn(canvas);
  const int x0 = 20 + labelWidth;
  ASSERT_GE(canvas.Strokes().size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(canvas.Strokes()[i].x1, x0 + i * 40) << "fret line " << i;
  // Clicks follow the new spacing too: the centre of position 7 at 40 pixels.
  f.LeftClick(QPoint(x0 - 40 + 7 * 40 + 20, 20 + 2 * 20));
  ASSERT_TRUE(finder.Picks().PickOf(3));
  EXPECT_EQ(finder.Picks().PickOf(3)->position, 7);
}

}  // namespace
}  // namespace fretwise::gui::testing
