#include "core/colour/contrast.h"

#include <gtest/gtest.h>

namespace fretwise {
namespace {

constexpr Colour kBlack = MakeColour(0, 0, 0);
constexpr Colour kWhite = MakeColour(255, 255, 255);

TEST(ContrastRatio, MatchesTheWcagFiguresAndIsSymmetric) {
  struct Case {
    Colour a;
    Colour b;
    double ratio;
  } const cases[] = {
      {kBlack, kWhite, 21.0},
      {kWhite, kWhite, 1.0},
      {MakeColour(118, 118, 118), kWhite, 4.54},  // the lightest grey that passes on white
      {MakeColour(215, 110, 0), kWhite, 3.43},    // the old orange of the 2nd
      {MakeColour(0, 140, 0), kWhite, 4.42},      // the old green of the 3rd
      {MakeColour(255, 0, 0), kBlack, 5.25},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005);
    EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
  }
}

TEST(ReadableInkOn, TakesWhiteOnDarkAndBlackOnLightBackgrounds) {
  EXPECT_EQ(ReadableInkOn(MakeColour(0, 0, 200)), kWhite);
  EXPECT_EQ(ReadableInkOn(MakeColour(90, 90, 90)), kWhite);
  EXPECT_EQ(ReadableInkOn(MakeColour(255, 170, 80)), kBlack);
  EXPECT_EQ(ReadableInkOn(MakeColour(130, 160, 255)), kBlack);
  // Whichever it takes reaches 4.5 on any grey.
  for (int v = 0; v <= 255; ++v) EXPECT_GE(ContrastRatio(ReadableInkOn(MakeColour(v, v, v)), MakeColour(v, v, v)), 4.5);
}

TEST(ReadableInkOn, GivesTheInkOfTheDiagramsDots) {
  struct Case {
    Colour background;
    Colour ink;
  } const cases[] = {
      {kWhite, kBlack},
      {kBlack, kWhite},
      {MakeColour(255, 255, 0), kBlack},  // yellow
      {MakeColour(0, 0, 128), kWhite},    // navy
      {MakeColour(200, 0, 0), kWhite},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadableInkOn(c.background), c.ink) << c.background;
    EXPECT_GE(ContrastRatio(ReadableInkOn(c.background), c.background), 4.5) << c.background;
  }
}

}  // namespace
}  // namespace fretwise
