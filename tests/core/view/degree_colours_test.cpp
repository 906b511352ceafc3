#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "core/colour/colour_difference.h"
#include "core/colour/colour_vision.h"
#include "core/colour/contrast.h"
#include "core/finder/pick_labels.h"
#include "core/settings/parameter_values.h"
#include "core/settings/private_profile.h"
#include "core/settings/starter_catalogue.h"
#include "core/shapes/shape_diagram.h"
#include "core/shapes/shape_test_support.h"
#include "core/view/colour_blind_set.h"
#include "core/view/view_look.h"
#include "support/recording_canvas.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise {
namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);
// The program's own dark paper, on a light desktop asked for a dark look.
constexpr Colour kDarkPaper = MakeColour(35, 38, 41);
constexpr double kTextContrast = 4.5;

// The entries the interval names draw in (degrees 1 to 7, 9, 11, 13).
std::vector<int> EntriesInUse() {
  std::vector<int> entries;
  for (const std::string_view name : {"1", "2", "3", "4", "5", "6", "7", "9", "11", "13"}) {
    entries.push_back(DegreeColourIndex(name));
  }
  return entries;
}

struct Set {
  std::string_view name;
  std::array<Colour, 16> colours;
  Colour paper;
};

TSettings StarterSettings() {
  const testing::ScratchDir dir;
  const auto ini = dir / "FRETWISE.INI";
  testing::WriteText(ini, StarterCatalogue());
  const PrivateProfile profile(ini);
  TSettings settings;
  ReadParameters(profile, settings);
  return settings;
}

std::vector<Set> ShippedSets() {
  const TSettings starter = StarterSettings();
  return {
      {"starter light", starter.IntervalColors, kWhite},
      {"starter dark", starter.DarkIntervalColors, kDarkPaper},
      {"colour-blind light", ColourBlindSet(false), kWhite},
      {"colour-blind dark", ColourBlindSet(true), kDarkPaper},
  };
}

// The view's and the finder's labels are drawn in the colour on the paper,
// the shapes panel's in black or white on a dot of the colour.
TEST(DegreeColours, EveryShippedSetReadsAsTextOnItsPaperAndUnderItsInkOnADot) {
  // The starter's 2nd and 3rd, darkened from 215 110 0 and 0 140 0 (3.43:1 and 4.42:1).
  EXPECT_EQ(StarterSettings().IntervalColors[DegreeColourIndex("2")], MakeColour(180, 92, 0));
  EXPECT_EQ(StarterSettings().IntervalColors[DegreeColourIndex("3")], MakeColour(0, 135, 0));
  for (const Set& set : ShippedSets()) {
    SCOPED_TRACE(set.name);
    for (const int entry : EntriesInUse()) {
      const Colour c = set.colours[entry];
      EXPECT_GE(ContrastRatio(c, set.paper), kTextContrast) << "entry " << entry;
      EXPECT_GE(ContrastRatio(ReadableInkOn(c), c), kTextContrast) << "entry " << entry;
    }
  }
}

double Difference(Colour a, Colour b, const ColourVision* vision) {
  if (vision == nullptr) return Ciede2000(LabOf(a), LabOf(b));
  return Ciede2000(LabOf(SimulatedVision(a, *vision)), LabOf(SimulatedVision(b, *vision)));
}

// Root, 3rd, 5th and 7th at least 20 apart, any two tones of a 13th chord
// at least 10, for every eye; the 2nd, 4th and 6th take the colours of the
// 9th, 11th and 13th, so no chord shows the same colour for two degrees.
TEST(DegreeColours, TheColourBlindSetKeepsAChordsTonesApartForEveryEye) {
  const std::vector<std::string_view> chord = {"1", "3", "5", "b7", "9", "11", "13"};
  const std::vector<std::string_view> main = {"1", "3", "5", "b7"};
  std::vector<const ColourVision*> eyes = {nullptr};
  for (const ColourVision& vision : kColourVisions) eyes.push_back(&vision);
  for (const bool dark : {false, true}) {
    const std::array<Colour, 16> set = ColourBlindSet(dark);
    for (const ColourVision* eye : eyes) {
      SCOPED_TRACE(std::string(dark ? "dark, " : "light, ") + std::string(eye ? ColourVisionName(*eye) : "normal"));
      for (std::size_t i = 0; i < chord.size(); ++i) {
        for (std::size_t j = i + 1; j < chord.size(); ++j) {
          const bool bothMain = i < main.size() && j < main.size();
          EXPECT_GE(Difference(set[DegreeColourIndex(chord[i])], set[DegreeColourIndex(chord[j])], eye),
                    bothMain ? 20.0 : 10.0)
              << chord[i] << " and " << chord[j];
        }
      }
    }
    for (const auto& [simple, compound] : {std::pair{"2", "9"}, {"4", "11"}, {"6", "13"}}) {
      EXPECT_EQ(set[DegreeColourIndex(simple)], set[DegreeColourIndex(compound)]);
    }
  }
}

// Each label of a shape diagram reads on what it is written on: its dot, or
// the barre, drawn in the ink of the paper (light ink on dark paper).
TEST(DegreeColours, AShapeDiagramsLabelsReadOnTheirDotsAndOnTheBarre) {
  const struct {
    const char* name;
    bool dark;
    Colour ink;
  } looks[] = {{"light", false, MakeColour(0, 0, 0)}, {"dark", true, MakeColour(239, 240, 241)}};
  const auto f = shape_test::Shapes("F", "1 3 5", shape_test::kStandard);
  const Shape* barre = shape_test::Find(f, "133211");
  ASSERT_NE(barre, nullptr);
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    TSettings s;
    s.LineHeight = 16;
    s.CharWidth = 8;
    s.FontColor = look.ink;
    s.IntervalColors = ColourBlindSet(look.dark);
    const DiagramGeometry at = DiagramGeometryOf(s, 6, 4);
    testing::RecordingCanvas canvas;
    DrawShapeDiagram(canvas, s, at, *barre, 0, 0, DiagramLabels::Intervals, false);
    int labels = 0;
    int onDots = 0;
    for (const auto& text : canvas.Texts()) {
      if (text.text != "1" && text.text != "3" && text.text != "5") continue;
      // Written centred one pixel right of the dot's centre.
      const int cx = text.x + static_cast<int>(text.text.size()) * s.CharWidth / 2 - 1;
      const int cy = text.y + s.LineHeight / 2;
      Colour under = s.FontColor;  // the barre, where no dot is drawn
      for (const auto& disc : canvas.Discs()) {
        if (disc.x == cx && disc.y == cy) {
          under = disc.colour;
          ++onDots;
        }
      }
      EXPECT_GE(ContrastRatio(text.colour, under), kTextContrast) << text.text << " at " << cx << "," << cy;
      ++labels;
    }
    EXPECT_EQ(labels, 6);
    EXPECT_EQ(onDots, 3) << "three on dots, three on the barre";
  }
}

TEST(DegreeColours, TheLookPaintsTheChosenSetAndKeepsTheUsersOwn) {
  TSettings s;
  s.IntervalColors.fill(MakeColour(1, 2, 3));
  s.DarkIntervalColors.fill(MakeColour(250, 251, 252));
  const DesktopTones light{kWhite, MakeColour(0, 0, 0)};
  const DesktopTones dark{kDarkPaper, MakeColour(239, 240, 241)};
  s.Scheme = ColourScheme::System;

  EXPECT_EQ(ScreenLook(s, light).settings.IntervalColors, s.IntervalColors);
  EXPECT_EQ(ScreenLook(s, dark).settings.IntervalColors, s.DarkIntervalColors);
  EXPECT_EQ(PaperSettings(s).IntervalColors, s.IntervalColors);

  s.Degrees = DegreeColours::ColourBlind;
  EXPECT_EQ(ScreenLook(s, light).settings.IntervalColors, ColourBlindSet(false));
  EXPECT_EQ(ScreenLook(s, dark).settings.IntervalColors, ColourBlindSet(true));
  EXPECT_EQ(PaperSettings(s).IntervalColors, ColourBlindSet(false)) << "a printout is on white paper";
  EXPECT_EQ(PaperSettings(s).DarkIntervalColors, s.DarkIntervalColors);
}

}  // namespace
}  // namespace fretwise
