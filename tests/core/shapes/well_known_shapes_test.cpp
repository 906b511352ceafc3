/*
 * Holds the shape search to chords guitarists know: their place in the list, fingering, notes and
 * extent, and what the options for bass, strictness, span and fret let in or keep out. Shapes are
 * named by chart, one entry per string from the lowest, with x for a muted string. PlaceOf answers
 * 0 for a missing chart, so the tests on options compare places with 0 to tell absent from
 * present.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "shape_test_support.h"

namespace fretwise {
namespace {

using namespace shape_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr std::string_view kMajor = "1 3 5";
constexpr std::string_view kMinor = "1 b3 5";

struct WellKnown {
  const char* what;
  std::string_view key;
  std::string_view structure;
  std::string_view tuning;
  const char* chart;
  int place;  // in the list, from 1
};

TEST(WellKnownShapes, StandInTheirPlaceInTheList) {
  const WellKnown cases[] = {
      {"C", "C", kMajor, kStandard, "x32010", 1},
      {"G", "G", kMajor, kStandard, "320003", 1},
      {"D", "D", kMajor, kStandard, "xx0232", 1},
      {"A", "A", kMajor, kStandard, "x02220", 1},
      {"E", "E", kMajor, kStandard, "022100", 1},
      {"Am", "A", kMinor, kStandard, "x02210", 1},
      {"Em", "E", kMinor, kStandard, "022000", 1},
      {"Dm", "D", kMinor, kStandard, "xx0231", 1},
      {"Gm on a barre", "G", kMinor, kStandard, "355333", 2},
      {"Cm on a barre", "C", kMinor, kStandard, "x35543", 8},
      {"barre F", "F", kMajor, kStandard, "133211", 1},
      {"Bb on a barre", "Bb", kMajor, kStandard, "x13331", 2},
      {"ukulele C", "C", kMajor, "4 G4 C4 E4 A4", "0003", 1},
      {"bass triad", "G", kMajor, "4 E1 A1 D2 G2", "3200", 1},
      {"drop D power chord", "D", "1 5", "6 D2 A2 D3 G3 B3 E4", "000xxx", 1},
      {"12-string G", "G", kMajor, kTwelveString, "332200000033", 1},
      {"12-string C", "C", kMajor, kTwelveString, "xx3322001100", 1},
      {"C9 without its 5th", "C", "1 3 5 b7 9", kStandard, "x32330", 3},
  };
  for (const WellKnown& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceOf(Shapes(c.key, c.structure, c.tuning), c.chart), c.place);
  }
}

struct Fingered {
  std::string_view key;
  std::string_view structure;
  const char* chart;
  // One per string from the lowest, 0 for an open or muted string.
  std::vector<int> fingers;
  // Written as fret, then first and last string counted from 0 at the lowest: {2, 2, 4} lies at
  // fret 2 over strings 2 to 4.
  std::optional<Barre> barre;
};

TEST(WellKnownShapes, CarryTheFingeringOfTheChordBooks) {
  const Fingered cases[] = {
      {"C", kMajor, "x32010", {0, 3, 2, 0, 1, 0}, std::nullopt},
      {"G", kMajor, "320003", {2, 1, 0, 0, 0, 3}, std::nullopt},
      {"D", kMajor, "xx0232", {0, 0, 0, 1, 3, 2}, std::nullopt},
      {"E", kMajor, "022100", {0, 2, 3, 1, 0, 0}, std::nullopt},
      // Three strings side by side at one fret: one finger across them.
      {"A", kMajor, "x02220", {0, 0, 1, 1, 1, 0}, Barre{2, 2, 4}},
      {"F", kMajor, "133211", {1, 3, 4, 2, 1, 1}, Barre{1, 0, 5}},
      {"Bb", kMajor, "x13331", {0, 1, 2, 3, 4, 1}, Barre{1, 1, 5}},
      // The open D between the two notes at fret 1 rules the barre out.
      {"Bb", kMajor, "x10331", {0, 1, 0, 3, 4, 2}, std::nullopt},
  };
  for (const Fingered& c : cases) {
    SCOPED_TRACE(c.chart);
    const auto shapes = Shapes(c.key, c.structure, kStandard);
    const Shape* shape = Find(shapes, c.chart);
    // The checks below go through the pointer, so a missing shape must end the test here.
    ASSERT_NE(shape, nullptr);
    EXPECT_THAT(shape->fingers, ElementsAreArray(c.fingers));
    EXPECT_EQ(shape->barre, c.barre);
  }
}

TEST(WellKnownShapes, CarryNotesIntervalsAndExtent) {
  const auto shapes = Shapes("C", kMajor, kStandard);
  ASSERT_FALSE(shapes.empty());
  const Shape& c = shapes.front();
  EXPECT_THAT(c.frets, ElementsAre(-1, 3, 2, 0, 1, 0));
  // A note code is octave * 16 + pitch class: C3 is 3 * 16 + 0 = 48 and E4 is 4 * 16 + 4 = 68.
  EXPECT_THAT(c.notes, ElementsAre(-1, 48, 52, 55, 64, 68));  // C3 E3 G3 C4 E4
  EXPECT_THAT(c.intervals, ElementsAre(-1, 0, 4, 7, 0, 4));
  EXPECT_TRUE(c.omitted.empty());
  EXPECT_EQ(c.lowestFret, 1);
  // Span counts the frets from the lowest to the highest fretted one, 3 - 1 + 1 = 3; open strings
  // stay out of it.
  EXPECT_EQ(c.span, 3);

  const auto open = Shapes("E", kMinor, kStandard);
  EXPECT_EQ(open.front().span, 1);  // 022000: two strings at one fret
  const auto allOpen = Shapes("G", kMajor, "6 D2 G2 D3 G3 B3 D4");
  ASSERT_FALSE(allOpen.empty());
  EXPECT_EQ(Chart(allOpen.front()), "x00000");  // the open D2 is no root
  EXPECT_EQ(allOpen.front().lowestFret, 0);
  EXPECT_EQ(allOpen.front().span, 0);
}

TEST(WellKnownShapes, NinthChordLeavesOutOnlyItsFifth) {
  const auto shapes = Shapes("C", "1 3 5 b7 9", kStandard);
  const Shape* without = Find(shapes, "x32330");
  ASSERT_NE(without, nullptr);
  EXPECT_THAT(without->omitted, ElementsAre(7));
  // The codes come from the structure, not from the distance: the open E4 lies 16 semitones above
  // C3 but is listed as the written 3rd, 4.
  EXPECT_THAT(without->intervals, ElementsAre(-1, 0, 4, 10, 14, 4));
  // Its lowest fret, 2, is held on one string only, so no barre can save a finger on the five
  // fretted strings.
  const Shape* with = Find(shapes, "x32333");  // would take five fingers
  EXPECT_EQ(with, nullptr);
  for (const Shape& shape : shapes) {
    for (const IntervalCode omitted : shape.omitted) EXPECT_EQ(omitted, 7) << Chart(shape);
  }
}

TEST(WellKnownShapes, InversionsOnlyWithAnyBass) {
  ShapeOptions any;
  any.bass = ShapeBass::Any;
  // 032010 has the open low E, the 3rd, in the bass.
  EXPECT_EQ(PlaceOf(Shapes("C", kMajor, kStandard), "032010"), 0);
  EXPECT_GT(PlaceOf(Shapes("C", kMajor, kStandard, any), "032010"), 0);
  // Root-position shapes stay in the list with any bass.
  EXPECT_GT(PlaceOf(Shapes("C", kMajor, kStandard, any), "x32010"), 0);
}

TEST(WellKnownShapes, StrictKeepsTheOctaveTheStructureWrites) {
  ShapeOptions strict;
  strict.strict = true;
  const auto shapes = Shapes("C", kMajor, kStandard, strict);
  EXPECT_EQ(PlaceOf(shapes, "x32010"), 0);  // its C4 and E4 lie an octave above
  // C3, E3 and G3 lie 0, 4 and 7 above the root, just as written.
  EXPECT_GT(PlaceOf(shapes, "x320xx"), 0);
  // The ninth counts only a ninth above the root, never as a second.
  const auto ninths = Shapes("C", "1 3 5 b7 9", kStandard, strict);
  // Its open D3 lies 2 above C3, while the structure writes the 9th as 14.
  EXPECT_EQ(PlaceOf(ninths, "x30310"), 0);
  EXPECT_GT(PlaceOf(Shapes("C", "1 3 5 b7 9", kStandard), "x30310"), 0);
}

TEST(WellKnownShapes, TheLimitsOfSpanAndFretHold) {
  ShapeOptions narrow;
  narrow.maxSpan = 2;
  // x32010 needs frets 1 to 3, a span of 3; 320003 below makes do with frets 2 and 3.
  EXPECT_EQ(PlaceOf(Shapes("C", kMajor, kStandard, narrow), "x32010"), 0);
  EXPECT_GT(PlaceOf(Shapes("G", kMajor, kStandard, narrow), "320003"), 0);
  ShapeOptions low;
  low.maxFret = 2;
  for (const Shape& shape : Shapes("C", kMajor, kStandard, low)) {
    for (const int fret : shape.frets) EXPECT_LE(fret, 2) << Chart(shape);
  }
  ShapeOptions high;
  high.maxFret = 24;
  // The chart puts frets of two digits in parentheses, so that 12 is not read as two strings.
  EXPECT_GT(PlaceOf(Shapes("E", kMajor, kStandard, high), "(12)(14)(14)(13)(12)(12)"), 0);
}

}  // namespace
}  // namespace fretwise
