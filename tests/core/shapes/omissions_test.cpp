/*
 * Checks which chord tones a shape may lack. The tests run whole searches, gather the omitted
 * interval codes of the resulting shapes and hold them against the tones that may go; one test
 * looks from the other side, at the tones that must sound. Codes are semitones above the root, so
 * a 5th is 7 and a 13th is 21.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
      {"ninth on four strings: still the 5th only", "1 3 5 b7 9", kUkulele, {7}},
      {"thirteenth on four strings: 5th and 9th", "1 3 5 b7 9 13", kUkulele, {7, 14}},
      {"minor thirteenth on four strings: 5th, 9th and 11th", "1 b3 5 b7 9 11 13", kMandolin, {7, 14, 17}},
      {"altered on four strings: no 5th, the lowest alterations", "1 3 b7 b9 #9 #11 b13", kUkulele,
       {13, 15, 18}},
      {"diminished fifth is no perfect 5th", "1 b3 b5 b7", kStandard, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto shapes = Shapes("C", c.structure, c.tuning);
    ASSERT_FALSE(shapes.empty());
    const auto omitted = Omitted(shapes);
    // A code in mayOmit is allowed to be missing, not required to be.
    EXPECT_THAT(std::set<IntervalCode>(omitted.begin(), omitted.end()), IsSubsetOf(c.mayOmit));
  }
}

TEST(Omissions, ThirteenthOnFourStringsKeepsRootThirdSeventhAndThirteenth) {
  const auto shapes = Shapes("C", "1 3 5 b7 9 13", kUkulele);
  ASSERT_FALSE(shapes.empty());
  for (const Shape& shape : shapes) {
    std::set<IntervalCode> sounding;
    for (const IntervalCode code : shape.intervals) {
      // Muted strings carry -1, which is no interval.
      if (code >= 0) sounding.insert(code);
    }
    EXPECT_THAT((std::set<IntervalCode>{0, 4, 10, 21}), IsSubsetOf(sounding)) << Chart(shape);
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
