// The view's own layout changes (the scroll bar going away) do not cut the
// chord that its Calculate has started.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "gui/support/app_fixture.h"

namespace fretwise::gui::testing {
namespace {

const std::string kChordOn = "000001C1\n007F3C91\n007F4091\n007F4391\n";
const std::string kChordOff = "00003C91\n00004091\n00004391\n";

TEST(GuiViewLayout, AShorterViewAfterATallOneSoundsUntilTheNoteOffTimer) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->StartOnMidiLog();
  ASSERT_NE(f->Ctx().Run.MidiOut, nullptr);

  // Three root strings do not fit: the scroll bar shows.
  ASSERT_EQ(f->Selected(ID_ROOTSTRINGCOMBO), "3");
  f->Trigger(CM_CALCULATE);
  f->Settle();
  ASSERT_EQ(f->Client().ScrollBarShown(), 1);

  // One does: the bar goes, and the strip it leaves is painted.
  f->Choose(ID_ROOTSTRINGCOMBO, "1");
  f->Trigger(CM_MIDIPLAY);
  f->Ctx().Settings.MidiTime = 1;
  f->Trigger(CM_CALCULATE);
  f->Settle();
  EXPECT_EQ(f->Client().ScrollBarShown(), 0);
  EXPECT_FALSE(f->Client().verticalScrollBar()->isVisible());
  EXPECT_EQ(f->MidiLog(), kChordOn);

  f->Clock().Advance(1499);
  EXPECT_EQ(f->MidiLog(), kChordOn);
  f->Clock().Advance(1);
  EXPECT_EQ(f->MidiLog(), kChordOn + kChordOff);
}

}  // namespace
}  // namespace fretwise::gui::testing
