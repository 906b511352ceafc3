// The toolbar's capo box: what it writes, and how the view and an open
// finder follow it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/settings/private_profile.h"
#include "core/view/fretboard_paint.h"
#include "gui/finder/finder_fixture.h"
#include "gui/shapes/shapes_panel.h"
#include "support/recording_canvas.h"

namespace fretwise::gui::testing {
namespace {

using fretwise::testing::RecordingCanvas;
using Mark = std::tuple<std::string, int, int>;  // interval, x, y

// One paint of the view as the window paints it, recorded.
RecordingCanvas PaintedView(AppFixture& f) {
  RecordingCanvas canvas;
  PaintFretboardView(f.Ctx().Calculation, f.Ctx().Settings, canvas);
  return canvas;
}

// The interval marks of the view; the labels and the header are longer texts.
std::vector<Mark> MarksOf(const RecordingCanvas& canvas) {
  std::vector<Mark> marks;
  for (const auto& t : canvas.Texts()) {
    if (t.text == "1" || t.text == "3" || t.text == "5") marks.emplace_back(t.text, t.x, t.y);
  }
  std::sort(marks.begin(), marks.end());
  return marks;
}

bool Painted(const RecordingCanvas& canvas, const std::string& text) { return !canvas.TextsEqual(text).empty(); }

// Sets the box as typing a number into it does.
void SetCapo(AppFixture& f, int frets) {
  QSpinBox& box = *f.Frame().CapoBox();
  box.setValue(frets);
  f.Settle();
}

TEST(GuiCapoBox, IsWrittenAndTheViewCountsFretsFromIt) {
  auto f = AppFixture::OnFixture("gui/spelling_and_capo_unset.ini");
  f->Start();
  ASSERT_NE(f->Frame().CapoBox(), nullptr);
  EXPECT_EQ(f->Frame().CapoBox()->value(), 0);
  EXPECT_EQ(f->Frame().CapoBox()->maximum(), 11);
  // C# on the two lowest strings: both windows lie above fret 2 without the capo.
  f->Choose(ID_ROOTSTRINGCOMBO, "2");
  f->Trigger(CM_CALCULATE);
  f->Settle();
  const RecordingCanvas open = PaintedView(*f);
  EXPECT_TRUE(Painted(open, "Tuning = Standard (E2 A2 D3 G3 B3 E4)"));

  const std::string before = f->IniBytes();
  SetCapo(*f, 2);
  EXPECT_EQ(f->Ctx().Settings.Capo, 2);
  EXPECT_EQ(PrivateProfile(f->Ini()).GetString("Parameter", "Capo", "", 8), "2");
  EXPECT_NE(f->IniBytes(), before);

  // No new Calculate: the view follows at once.
  const RecordingCanvas capo = PaintedView(*f);
  EXPECT_TRUE(Painted(capo, "Tuning = Standard, capo 2 (F#2 B2 E3 A3 C#4 F#4)"));
  const int twoFrets = 2 * f->Ctx().Settings.FretSpacing;
  std::vector<Mark> moved;
  for (const auto& [name, x, y] : MarksOf(open)) moved.emplace_back(name, x - twoFrets, y);
  std::sort(moved.begin(), moved.end());
  ASSERT_FALSE(moved.empty());
  EXPECT_EQ(MarksOf(capo), moved);

  // Back to 0: exactly the view without a capo, and 0 written.
  SetCapo(*f, 0);
  EXPECT_EQ(PrivateProfile(f->Ini()).GetString("Parameter", "Capo", "", 8), "0");
  EXPECT_EQ(MarksOf(PaintedView(*f)), MarksOf(open));
  EXPECT_TRUE(Painted(PaintedView(*f), "Tuning = Standard (E2 A2 D3 G3 B3 E4)"));
}

TEST(GuiCapoBox, AnOpenFinderKeepsItsPicksAndNamesThemFromTheCapo) {
  FinderFixture f;
  f.Open();
  // The open E major shape, from the bass.
  for (const auto& [s, fret] : std::vector<std::pair<int, int>>{{6, 0}, {5, 2}, {4, 2}, {3, 1}, {2, 0}, {1, 0}}) {
    f.LeftClick(s, fret);
  }
  EXPECT_EQ(f.Result(), "Intervals: 1 3 5 (Emaj)");
  SetCapo(f.App(), 2);
  EXPECT_EQ(f.Result(), "Intervals: 1 3 5 (F#maj)");
  RecordingCanvas canvas;
  f.Finder().PaintOn(canvas);
  const std::string label = canvas.TextsAt(f.Finder().Geometry().LabelTop(6)).at(0).text;
  EXPECT_NE(label.find("F#2"), std::string::npos) << label;
}

// The panel's shapes follow the box without a new Calculate: C with a capo at
// 2 is held as Bb is without one, each string sounding the same chord tone.
TEST(GuiCapoBox, TheShapesPanelFindsTheShapesAgainFromTheCapo) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  const ShapesPanel& panel = *f->Frame().Shapes().Panel();
  const auto shapes = [&] {
    std::vector<std::pair<std::vector<int>, std::vector<IntervalCode>>> held;
    if (panel.Result()) {
      for (const Shape& shape : panel.Result()->Shapes) held.emplace_back(shape.frets, shape.intervals);
    }
    return held;
  };
  f->Choose(ID_KEYCOMBO, "Bb");
  f->Trigger(CM_CALCULATE);
  f->Settle();
  const auto bbOpen = shapes();
  ASSERT_FALSE(bbOpen.empty());

  f->Choose(ID_KEYCOMBO, "C");
  f->Trigger(CM_CALCULATE);
  f->Settle();
  EXPECT_NE(shapes(), bbOpen);
  SetCapo(*f, 2);
  EXPECT_EQ(shapes(), bbOpen);
}

// A file's capo outside 0..11 starts the window at 0, says so as the option
// dialogs say what they adjust, and is left in the file until the box moves.
TEST(GuiCapoBox, AFileCapoOutOfRangeStartsAtZeroWithAMessage) {
  std::string ini = FixtureText("gui/spelling_and_capo_unset.ini");
  ini.insert(ini.find("MidiTime"), "Capo=14\n");
  AppFixture f(ini);
  f.Start();
  EXPECT_EQ(f.Frame().CapoBox()->value(), 0);
  EXPECT_EQ(f.Ctx().Settings.Capo, 0);
  ASSERT_EQ(f.Messages().boxes.size(), 1u);
  EXPECT_EQ(f.Messages().boxes[0].text, "Capo out of 0..11, set to 0");
  EXPECT_EQ(f.Messages().boxes[0].caption, "General Options");
  EXPECT_EQ(PrivateProfile(f.Ini()).GetString("Parameter", "Capo", "", 8), "14");
}

}  // namespace
}  // namespace fretwise::gui::testing
