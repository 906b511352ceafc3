#include <gtest/gtest.h>

#include "core/platform/colour_contrast.h"

namespace fretwise {
namespace {

constexpr Colour kBlack = MakeColour(0, 0, 0);
constexpr Colour kWhite = MakeColour(255, 255, 255);

TEST(ColourContrast, FollowsTheWcagFormula) {
  EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(MakeColour(120, 30, 200), MakeColour(120, 30, 200)), 1.0);
  // Pure red on white, a figure the guidelines quote: 4.0.
  EXPECT_NEAR(ContrastRatio(MakeColour(255, 0, 0), kWhite), 4.0, 0.01);
  // Green weighs far more than blue.
  EXPECT_GT(RelativeLuminance(MakeColour(0, 255, 0)), RelativeLuminance(MakeColour(0, 0, 255)));
}

TEST(ColourContrast, InkIsBlackOnLightAndWhiteOnDarkColours) {
  struct Case {
    Colour background;
    Colour ink;
  } const cases[] = {
      {kWhite, kBlack},
      {kBlack, kWhite},
      {MakeColour(255, 255, 0), kBlack},   // yellow
      {MakeColour(130, 160, 255), kBlack},  // the dark set's light blue
      {MakeColour(0, 0, 128), kWhite},      // navy
      {MakeColour(200, 0, 0), kWhite},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InkOn(c.background), c.ink) << c.background;
    EXPECT_GE(ContrastRatio(InkOn(c.background), c.background), 4.5) << c.background;
  }
}

}  // namespace
}  // namespace fretwise
