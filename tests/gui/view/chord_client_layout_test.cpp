// The view's own layout changes (the scroll bar going away) repaint only the
// blank beyond the drawing: they neither recompute the view nor cut the chord
// that its Calculate has started.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>

#include "gui/support/app_fixture.h"

namespace fretwise::gui::testing {
namespace {

const std::string kChordOn = "000001C1\n007F3C91\n007F4091\n007F4391\n";
const std::string kChordOff = "00003C91\n00004091\n00004391\n";

TEST(GuiViewLayout, AShorterViewAfterATallOneSoundsUntilTheNoteOffTimer) {
  ScratchDir logDir;
  const std::filesystem::path log = logDir.Path() / "midi.log";
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  {
    const MidiLogOutput output(log);
    f->Start();
  }
  ASSERT_NE(f->Ctx().Run.MidiOut, nullptr);

  // Three root strings do not fit: the scroll bar shows.
  ASSERT_EQ(f->Selected(ID_ROOTSTRINGCOMBO), "3");
  f->Trigger(CM_CALCULATE);
  f->Settle();
  ASSERT_EQ(f->Client().ScrollBarShown(), 1);

  // One does: the bar goes, and the strip it leaves is painted.
  f->Choose(ID_ROOTSTRINGCOMBO, "1");
  f->Trigger(CM_MIDIPLAY);
  // Held long enough that a loaded machine reads the log before the note-off.
  f->Ctx().Settings.MidiTime = 1;
  f->Trigger(CM_CALCULATE);
  f->Settle();
  EXPECT_EQ(f->Client().ScrollBarShown(), 0);
  EXPECT_FALSE(f->Client().verticalScrollBar()->isVisible());
  EXPECT_TRUE(f->Frame().NoteOffTimer().isActive());
  EXPECT_TRUE(f->Ctx().Run.NotesSounding);
  EXPECT_EQ(ReadText(log), kChordOn);

  ASSERT_TRUE(QTest::qWaitFor([&] { return !f->Ctx().Run.NotesSounding; }, 6000));
  EXPECT_EQ(ReadText(log), kChordOn + kChordOff);
}

TEST(GuiViewLayout, OnlyARepaintThatMissesTheDrawingSkipsTheRecompute) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Choose(ID_ROOTSTRINGCOMBO, "1");
  f->Trigger(CM_CALCULATE);
  f->Settle();
  TChordClient& view = f->Client();
  ASSERT_EQ(view.ScrollBarShown(), 0);
  QWidget& viewport = *view.viewport();
  const TSettings& s = f->Ctx().Settings;
  const int stringsEnd = 20 + 12 * s.CharWidth + 12 * s.FretSpacing;
  ASSERT_LT(stringsEnd + 40, viewport.width());

  QSignalSpy painted(&view, &TChordClient::CalculatedViewPainted);
  struct Repaint {
    QRect region;
    int recomputes;
  };
  const Repaint repaints[] = {
      {QRect(stringsEnd + 20, 0, viewport.width() - stringsEnd - 20, viewport.height()), 0},  // right of it
      {QRect(0, view.ContentHeight() + 20, viewport.width(), 20), 0},                         // below it
      {QRect(stringsEnd - 40, 0, 60, viewport.height()), 1},  // across the strings' ends
      {viewport.rect(), 1},                                   // the whole view
  };
  for (const Repaint& r : repaints) {
    painted.clear();
    viewport.repaint(r.region);
    EXPECT_EQ(painted.count(), r.recomputes) << r.region.x() << "," << r.region.y();
  }
}

}  // namespace
}  // namespace fretwise::gui::testing
