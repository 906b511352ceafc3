#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "shape_test_support.h"

namespace fretwise {
namespace {

using namespace shape_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr std::string_view kMajor = "1 3 5";
constexpr std::string_view kMinor = "1 b3 5";

constexpr std::string_view kUkulele = "4 G4 C4 E4 A4";
constexpr std::string_view kBaritoneUkulele = "4 D3 G3 B3 E4";
constexpr std::string_view kMandolin = "4 G3 D4 A4 E5";
constexpr std::string_view kSevenString = "7 B1 E2 A2 D3 G3 B3 E4";

struct WellKnown {
  const char* what;
  std::string_view key;
  std::string_view structure;
  std::string_view tuning;
  const char* chart;
  int within;  // listed among the first `within`; 0: listed at all
};

// The shapes chord books print for each instrument, where a player looks for them.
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
      {"G7", "G", "1 3 5 b7", kStandard, "320001", 1},
      {"barre F", "F", kMajor, kStandard, "133211", 1},
      {"Bb on a barre", "Bb", kMajor, kStandard, "x13331", 1},
      {"Bm on an A-shape barre", "B", kMinor, kStandard, "x24432", 1},
      {"C on an A-shape barre", "C", kMajor, kStandard, "x35553", 5},
      {"G on an E-shape barre", "G", kMajor, kStandard, "355433", 3},
      {"Gm on a barre", "G", kMinor, kStandard, "355333", 3},
      {"Cm on a barre", "C", kMinor, kStandard, "x35543", 3},
      {"C9 without its 5th", "C", "1 3 5 b7 9", kStandard, "x32330", 5},
      {"C6 under a ring-finger barre", "C", "1 3 5 6", kStandard, "x35555", 3},
      {"Cm9 under a barre of the fourth finger", "C", "1 b3 5 b7 9", kStandard, "x31333", 1},
      {"Bb6", "Bb", "1 3 5 6", kStandard, "x13333", 3},
      {"B9", "B", "1 3 5 b7 9", kStandard, "x21222", 1},
      {"E6/9", "E", "1 3 5 6 9", kStandard, "022122", 3},
      {"C13 as 1 3 b7 13", "C", "1 3 5 b7 9 13", kStandard, "x3x355", 0},
      {"Fmaj7 on the top four strings", "F", "1 3 5 7", kStandard, "xx3210", 3},
      {"C#m7b5, the shell with the top string muted", "C#", "1 b3 b5 b7", kStandard, "x4545x", 5},
      {"Ab dim with one muted inner string", "Ab", "1 b3 b5", kStandard, "42x43x", 5},
      {"Abm6 without the ring-finger barre of 4x3444", "Ab", "1 b3 5 6", kStandard, "4x344x", 10},
      {"drop D power chord", "D", "1 5", "6 D2 A2 D3 G3 B3 E4", "000xxx", 1},
      {"ukulele Am", "A", kMinor, kUkulele, "2000", 1},
      {"ukulele F", "F", kMajor, kUkulele, "2010", 1},
      {"ukulele G", "G", kMajor, kUkulele, "0232", 1},
      {"ukulele G7", "G", "1 3 5 b7", kUkulele, "0212", 1},
      {"ukulele C", "C", kMajor, kUkulele, "0003", 1},
      {"ukulele A9, rootless", "A", "1 3 5 b7 9", kUkulele, "0102", 3},
      {"ukulele A7b9, rootless", "A", "1 3 5 b7 b9", kUkulele, "0101", 3},
      {"baritone ukulele C, E in the bass", "C", kMajor, kBaritoneUkulele, "2010", 1},
      {"mandolin G", "G", kMajor, kMandolin, "0023", 1},
      {"bass triad", "G", kMajor, "4 E1 A1 D2 G2", "3200", 1},
      {"7-string C", "C", kMajor, kSevenString, "xx32010", 1},
      {"12-string G, course by course", "G", kMajor, kTwelveString, "320003", 1},
      {"12-string C, course by course", "C", kMajor, kTwelveString, "x32010", 1},
  };
  for (const WellKnown& c : cases) {
    SCOPED_TRACE(c.what);
    const int place = PlaceOf(Shapes(c.key, c.structure, c.tuning), c.chart);
    EXPECT_GT(place, 0);
    if (c.within > 0) {
      EXPECT_LE(place, c.within);
    }
  }
}

struct Before {
  const char* what;
  std::string_view key;
  std::string_view structure;
  std::string_view tuning;
  const char* first;
  const char* later;  // later in the list, or not listed
};

TEST(WellKnownShapes, FullShapesComeBeforeTheirFragmentsAndStrays) {
  const Before cases[] = {
      {"a full G7 before its top strings", "G", "1 3 5 b7", kStandard, "320001", "xxx001"},
      {"a full Am before its top strings on ukulele", "A", kMinor, kUkulele, "2000", "x000"},
      {"C before itself with a string muted", "C", kMajor, kStandard, "x32010", "x3x010"},
      {"A before its top strings", "A", kMajor, kStandard, "x02220", "xxx220"},
      {"Em before its top strings", "E", kMinor, kStandard, "022000", "xx2000"},
      {"Bm on its barre before open strings pulled in", "B", kMinor, kStandard, "x24432", "x20402"},
      {"Fmaj7 on four strings before crossed fingers", "F", "1 3 5 7", kStandard, "xx3210", "102210"},
      {"7-string C without the crossing reach to the low B", "C", kMajor, kSevenString, "xx32010", "1032010"},
  };
  for (const Before& c : cases) {
    SCOPED_TRACE(c.what);
    const auto shapes = Shapes(c.key, c.structure, c.tuning);
    const int first = PlaceOf(shapes, c.first);
    const int later = PlaceOf(shapes, c.later);
    ASSERT_GT(first, 0);
    if (later > 0) {
      EXPECT_LT(first, later);
    }
  }
}

TEST(WellKnownShapes, MutedCopiesFollowTheDistinctShapesAsVariants) {
  const auto shapes = Shapes("A", kMajor, kStandard);
  const Shape* copy = Find(shapes, "xxx220");
  ASSERT_NE(copy, nullptr);
  ASSERT_GE(copy->variantOf, 0);
  EXPECT_EQ(Chart(shapes[copy->variantOf]), "x02220");
  const auto firstVariant = std::find_if(shapes.begin(), shapes.end(), [](const Shape& s) { return s.variantOf >= 0; });
  EXPECT_TRUE(std::all_of(firstVariant, shapes.end(), [](const Shape& s) { return s.variantOf >= 0; }));
  // Muting the strings that need the barre gives a shape of its own.
  const auto fmaj7 = Shapes("F", "1 3 5 7", kStandard);
  ASSERT_NE(Find(fmaj7, "133210"), nullptr);
  ASSERT_NE(Find(fmaj7, "xx3210"), nullptr);
  EXPECT_EQ(Find(fmaj7, "xx3210")->variantOf, -1);
  EXPECT_EQ(Find(fmaj7, "133210")->variantOf, -1);
}

TEST(WellKnownShapes, EveryShapeWhenAskedForAll) {
  ShapeOptions all;
  all.maxShapes = 0;
  EXPECT_GT(PlaceOf(Shapes("E", "1 3 5 b7 #9", kStandard, all), "x7678x"), 0);
  const TNote note;
  IntervalList intervals;
  note.ParseIntervalList("1 3 5 b7 #9", intervals);
  const ShapeList bounded = SearchShapes(note.ParseNote("E"), intervals, TFretboard(kStandard), ShapeOptions{});
  EXPECT_TRUE(bounded.truncated);
  EXPECT_EQ(bounded.shapes.size(), ShapeOptions{}.maxShapes);
  EXPECT_FALSE(SearchShapes(note.ParseNote("E"), intervals, TFretboard(kStandard), all).truncated);
}

TEST(WellKnownShapes, TheBassFollowsTheInstrument) {
  ShapeOptions root;
  root.bass = ShapeBass::Root;
  EXPECT_EQ(PlaceOf(Shapes("A", kMinor, kUkulele, root), "2000"), 0);  // its lowest note is C4
  EXPECT_EQ(PlaceOf(Shapes("C", kMajor, kStandard), "032010"), 0);
  // A chord of equal steps has no one root: each of its tones may stand in the bass.
  EXPECT_GT(PlaceOf(Shapes("C", "1 b3 b5 6", kStandard), "x3424x"), 0);
  EXPECT_GT(PlaceOf(Shapes("C", "1 3 #5", kStandard), "032110"), 0);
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
  };
  for (const Fingered& c : cases) {
    SCOPED_TRACE(c.chart);
    const auto shapes = Shapes(c.key, c.structure, kStandard);
    const Shape* shape = Find(shapes, c.chart);
    ASSERT_NE(shape, nullptr);
    EXPECT_THAT(shape->fingers, ElementsAreArray(c.fingers));
    EXPECT_EQ(shape->barre, c.barre);
  }
}

struct SecondBarre {
  std::string_view key;
  std::string_view structure;
  const char* chart;
  std::vector<int> fingers;
  Barre second;
};

TEST(WellKnownShapes, AnotherFingerBarresAboveTheIndex) {
  const SecondBarre cases[] = {
      {"C", "1 3 5 6", "x35555", {0, 1, 3, 3, 3, 3}, Barre{5, 2, 5}},
      {"C", "1 b3 5 b7 9", "x31333", {0, 3, 1, 4, 4, 4}, Barre{3, 3, 5}},
      {"B", "1 3 5 b7 9", "x21222", {0, 2, 1, 3, 3, 3}, Barre{2, 3, 5}},
      {"E", "1 3 5 6 9", "022122", {0, 2, 3, 1, 4, 4}, Barre{2, 4, 5}},
  };
  for (const SecondBarre& c : cases) {
    SCOPED_TRACE(c.chart);
    const auto shapes = Shapes(c.key, c.structure, kStandard);
    const Shape* shape = Find(shapes, c.chart);
    ASSERT_NE(shape, nullptr);
    EXPECT_THAT(shape->fingers, ElementsAreArray(c.fingers));
    EXPECT_EQ(shape->secondBarre, c.second);
  }
}

TEST(WellKnownShapes, FingersThatWouldCrossAreNoShape) {
  EXPECT_EQ(PlaceOf(Shapes("F", "1 3 5 7", kStandard), "102210"), 0);
  EXPECT_EQ(PlaceOf(Shapes("C", kMajor, kSevenString), "1032010"), 0);
  // Nothing damps a muted string between two open ones.
  EXPECT_EQ(PlaceOf(Shapes("B", kMinor, kStandard), "x20x02"), 0);
  EXPECT_GT(PlaceOf(Shapes("D", kMajor, kStandard), "xx0232"), 0);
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
  EXPECT_THAT(without->intervals, ElementsAre(-1, 0, 4, 10, 14, 4));
  const Shape* with = Find(shapes, "x32333");  // the top three under one finger
  ASSERT_NE(with, nullptr);
  EXPECT_TRUE(with->omitted.empty());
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
