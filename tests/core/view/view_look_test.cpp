#include "core/view/view_look.h"

#include <gtest/gtest.h>

namespace fretwise {
namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr DesktopTones kLightDesktop{MakeColour(250, 250, 245), MakeColour(20, 20, 20)};
constexpr DesktopTones kDarkDesktop{MakeColour(30, 30, 40), MakeColour(230, 230, 220)};

TSettings WithScheme(ColourScheme scheme) {
  TSettings s;
  s.Scheme = scheme;
  s.FontColor = MakeColour(1, 2, 3);
  s.FretColor = MakeColour(4, 5, 6);
  s.IntervalColors.fill(MakeColour(7, 8, 9));
  s.DarkIntervalColors.fill(MakeColour(200, 201, 202));
  return s;
}

TEST(ScreenLook, LightKeepsTheSettingsColoursAndDarkTakesTheDesktopsOrItsOwn) {
  struct Case {
    ColourScheme scheme;
    DesktopTones desktop;
    bool dark;
    Colour paper;
  } const cases[] = {
      {ColourScheme::Light, kDarkDesktop, false, kWhite},  // a file from before: as it always was
      {ColourScheme::Light, kLightDesktop, false, kWhite},
      {ColourScheme::System, kLightDesktop, false, kLightDesktop.paper},
      {ColourScheme::System, kDarkDesktop, true, kDarkDesktop.paper},
      {ColourScheme::Dark, kDarkDesktop, true, kDarkDesktop.paper},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ColourSchemeName(c.scheme));
    const TSettings s = WithScheme(c.scheme);
    const ViewLook look = ScreenLook(s, c.desktop);
    EXPECT_EQ(DarkLook(c.scheme, c.desktop), c.dark);
    EXPECT_EQ(look.paper, c.paper);
    if (c.dark) {
      EXPECT_EQ(look.settings.FontColor, c.desktop.ink);
      EXPECT_EQ(look.settings.IntervalColors, s.DarkIntervalColors);
      // The frets sit between paper and ink, seen on both.
      EXPECT_GT(RedOf(look.settings.FretColor), RedOf(c.desktop.paper));
      EXPECT_LT(RedOf(look.settings.FretColor), RedOf(c.desktop.ink));
    } else {
      EXPECT_EQ(look.settings.FontColor, s.FontColor);
      EXPECT_EQ(look.settings.FretColor, s.FretColor);
      EXPECT_EQ(look.settings.IntervalColors, s.IntervalColors);
    }
  }
}

TEST(ScreenLook, DarkOnALightDesktopBringsItsOwnDarkPaper) {
  const ViewLook look = ScreenLook(WithScheme(ColourScheme::Dark), kLightDesktop);
  EXPECT_LT(RedOf(look.paper) + GreenOf(look.paper) + BlueOf(look.paper), 3 * 80);
  EXPECT_GT(RedOf(look.settings.FontColor) + GreenOf(look.settings.FontColor), 2 * 200);
  EXPECT_EQ(look.settings.IntervalColors[0], MakeColour(200, 201, 202));
}

}  // namespace
}  // namespace fretwise
