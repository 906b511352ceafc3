#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "shape_test_support.h"

namespace fretwise {
namespace {

using namespace shape_test;
using ::testing::IsEmpty;
using ::testing::IsSubsetOf;

constexpr std::string_view kUkulele = "4 G4 C4 E4 A4";
constexpr std::string_view kMandolin = "4 G3 D4 A4 E5";

// Pools the omissions of all shapes. An empty list of shapes gives an empty result too, so the
// table test first asserts that shapes were found.
std::multiset<IntervalCode> Omitted(const std::vector<Shape>& shapes) {
  std::multiset<IntervalCode> all;
  for (const Shape& shape : shapes) all.insert(shape.omitted.begin(), shape.omitted.end());
  return all;
}

struct Case {
  const char* what;
  std::string_view structure;
  std::string_view tuning;
  std::set<IntervalCode> mayOmit;  // interval codes
};

TEST(Omissions, LeaveOutOnlyWhatAPlayerLeavesOut) {
  const Case cases[] = {
      {"triad: nothing", "1 3 5", kStandard, {}},
      {"four tones: the 5th", "1 3 5 b7", kStandard, {7}},
      {"ninth on six strings: the 5th", "1 3 5 b7 9", kStandard, {7}},
      {"ninth on four strings: the 5th, or the root", "1 3 5 b7 9", kUkulele, {0, 7}},
      {"thirteenth on six strings: 5th, 9th", "1 3 5 b7 9 13", kStandard, {7, 14}},
      {"thirteenth on four strings: 5th and 9th, or the root", "1 3 5 b7 9 13", kUkulele, {0, 7, 14}},
      {"minor thirteenth on four strings: 5th, 9th and 11th, or the root", "1 b3 5 b7 9 11 13", kMandolin,
       {0, 7, 14, 17}},
      {"eleventh: 5th, 9th, the major 3rd", "1 3 5 b7 9 11", kStandard, {4, 7, 14}},
      {"minor eleventh keeps its minor 3rd", "1 b3 5 b7 9 11", kStandard, {7, 14}},
      {"altered thirteenth on four strings: its 9ths and 11ths, or the root", "1 3 b7 b9 #9 #11 b13",
       kUkulele, {0, 13, 15, 18}},
      {"seven tones on four strings: the 5th, the lowest that are no 3rd, 7th or last", "1 3 5 b7 b9 #9 #11",
       kUkulele, {7, 13, 15}},
      {"diminished fifth is no perfect 5th", "1 b3 b5 b7", kStandard, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto shapes = Shapes("C", c.structure, c.tuning);
    ASSERT_FALSE(shapes.empty());
    const auto omitted = Omitted(shapes);
    EXPECT_THAT(std::set<IntervalCode>(omitted.begin(), omitted.end()), IsSubsetOf(c.mayOmit));
  }
}

TEST(Omissions, ThirteenthOnFourStringsKeepsThirdSeventhAndThirteenth) {
  const auto shapes = Shapes("C", "1 3 5 b7 9 13", kUkulele);
  ASSERT_FALSE(shapes.empty());
  for (const Shape& shape : shapes) {
    std::set<IntervalCode> sounding;
    for (const IntervalCode code : shape.intervals) {
      if (code >= 0) sounding.insert(code);
    }
    EXPECT_THAT((std::set<IntervalCode>{4, 10, 21}), IsSubsetOf(sounding)) << Chart(shape);
    const bool rootless = std::find(shape.omitted.begin(), shape.omitted.end(), 0) != shape.omitted.end();
    EXPECT_NE(sounding.contains(0), rootless) << Chart(shape);
  }
}

TEST(Omissions, RootlessVoicingsSayTheyLeaveTheRootOut) {
  const auto shapes = Shapes("A", "1 3 5 b7 9", kUkulele);
  const Shape* rootless = Find(shapes, "0102");  // G C# E B
  ASSERT_NE(rootless, nullptr);
  EXPECT_EQ(rootless->omitted, (std::vector<IntervalCode>{0}));
  // The shapes with their root stay.
  EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [](const Shape& s) {
    return std::find(s.omitted.begin(), s.omitted.end(), 0) == s.omitted.end();
  }));
  // Six strings hold a ninth with its root.
  for (const Shape& shape : Shapes("A", "1 3 5 b7 9", kStandard, {})) {
    EXPECT_EQ(std::find(shape.omitted.begin(), shape.omitted.end(), 0), shape.omitted.end()) << Chart(shape);
  }
}

TEST(Omissions, RepeatedTonesCountOnce) {
  // The 8 is 12 semitones up, the pitch class of the 1, so the six intervals come down to three
  // tones.
  EXPECT_EQ(Shapes("C", "1 3 5 8 1 3", kStandard), Shapes("C", "1 3 5", kStandard));
  // A fourth tone that repeats a pitch class does not let the 5th go.
  EXPECT_THAT(Omitted(Shapes("C", "1 3 5 8", kStandard)), IsEmpty());
}

}  // namespace
}  // namespace fretwise
