#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shape_test_support.h"

namespace fretwise {
namespace {

using namespace shape_test;
using ::testing::IsEmpty;

// The first twelve cover every pitch class; the last four, b9 to #11, repeat classes already
// there.
constexpr std::string_view kSixteen = "1 b2 2 b3 3 4 b5 5 #5 6 b7 7 b9 9 #9 #11";
// Neighbours lie a fourth apart, so no two strings share a pitch class and none pair up into a
// course.
constexpr std::string_view kTwelveSingle = "12 F#0 B0 E1 A1 D2 G2 C3 F3 Bb3 Eb4 Ab4 Db5";

TEST(ShapeBadInput, GivesAnAnswerNeverAHang) {
  struct Case {
    const char* what;
    std::string_view structure;
    std::string_view tuning;
  } const cases[] = {
      {"sixteen intervals on a 12-string", kSixteen, kTwelveString},
      {"sixteen intervals on twelve single strings", kSixteen, kTwelveSingle},
      {"seven tones on four strings", "1 3 b7 b9 #9 #11 b13", "4 G4 C4 E4 A4"},
      {"seven tones on twelve single strings", "1 3 5 b7 9 #11 13", kTwelveSingle},
      {"notes that repeat", "1 1 1 5 5 8 8 12", kStandard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeOptions any;
    any.bass = ShapeBass::Any;
    any.maxSpan = 24;
    any.maxFret = 24;
    EXPECT_LE(Shapes("C", c.structure, c.tuning, any).size(), any.maxShapes);
  }
}

TEST(ShapeBadInput, NoShapeIsAnEmptyList) {
  EXPECT_THAT(Shapes("C", "1 b2 2 b3 3 4 5 #5 6 b7 7", kStandard), IsEmpty());  // more than six strings hold
  EXPECT_THAT(Shapes("C", "", kStandard), IsEmpty());
  EXPECT_THAT(Shapes("C", "x y", kStandard), IsEmpty());
  EXPECT_THAT(Shapes("C", "1 3 5", ""), IsEmpty());
  ShapeOptions oneFret;
  oneFret.maxFret = 1;
  oneFret.maxSpan = 1;
  EXPECT_THAT(Shapes("F#", "1 3 5 7 9", kStandard, oneFret), IsEmpty());
}

TEST(ShapeBadInput, LimitsOutsideTheirRangeAreHeldToIt) {
  ShapeOptions wild;
  wild.maxSpan = 0;
  wild.maxFret = 99;
  ShapeOptions held;
  held.maxSpan = 1;
  held.maxFret = 24;
  EXPECT_EQ(Shapes("E", "1 3 5", kStandard, wild), Shapes("E", "1 3 5", kStandard, held));
}

}  // namespace
}  // namespace fretwise
