#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/finder/chord_lookup.h"
#include "core/finder/pick_state.h"
#include "finder_test_support.h"

namespace fretwise {
namespace {

using finder_test::ChordList;
using finder_test::Picked;
using finder_test::StandardTuning;
using finder_test::WorkedExamples;

std::vector<IntervalCode> Present(const FinderPicks& picks) {
  std::vector<IntervalCode> present;
  for (const IntervalCode v : picks.Intervals()) {
    if (v >= 0) present.push_back(v);
  }
  return present;
}

struct Example {
  const char* name;
  std::vector<std::pair<int, int>> picks;  // click order, the first is the root
  std::vector<IntervalCode> intervals;
  const char* result;
};

void PrintTo(const Example& example, std::ostream* out) { *out << example.name; }

class WorkedExample : public ::testing::TestWithParam<Example> {};

TEST_P(WorkedExample, NamesIntervalsAndChord) {
  const Example& example = GetParam();
  const PrivateProfile profile = WorkedExamples();
  const auto chords = ChordList({"m", "maj", "add9"});
  FinderPicks picks(StandardTuning(profile));
  for (const auto& [s, f] : example.picks) picks.RecordPick(s, f);

  EXPECT_EQ(Present(picks), example.intervals);
  EXPECT_EQ(picks.IntervalCount(), static_cast<int>(example.intervals.size()));
  const auto result = ResultText(picks, chords, profile);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->text, example.result);
}

INSTANTIATE_TEST_SUITE_P(
    StandardTuning, WorkedExample,
    ::testing::Values(
        Example{"RootAlone", {{6, 3}}, {0}, "Intervals: 1 "},
        // 15 folds to 3 with no third present; 12 and 24 fold to the root.
        Example{"OpenEMinor", {{6, 0}, {5, 2}, {4, 2}, {3, 0}, {2, 0}, {1, 0}}, {0, 3, 7}, "Intervals: 1 b3 5 (Em)"},
        Example{"OpenCMajor", {{5, 3}, {4, 2}, {3, 0}, {2, 1}, {1, 0}}, {0, 4, 7}, "Intervals: 1 3 5 (Cmaj)"},
        // String 1's 16 is folded to 4 before string 2's 14 is looked at.
        Example{"NineBesideAThird", {{5, 3}, {2, 3}, {1, 0}}, {0, 4, 14}, "Intervals: 1 3 9 "},
        Example{"Add9WithItsFifth", {{5, 3}, {2, 3}, {1, 0}, {3, 0}}, {0, 4, 7, 14}, "Intervals: 1 3 5 9 (Cadd9)"},
        // String 1's 14 is folded while string 4 still holds its raw 16.
        Example{"LowerStringFoldedFirst", {{6, 0}, {4, 6}, {1, 2}}, {0, 2, 4}, "Intervals: 1 2 3 "},
        Example{"NoteBelowTheRoot", {{3, 0}, {6, 0}}, {0, 9}, "Intervals: 1 6 "},
        Example{"SharpElevenWithoutFifth", {{5, 3}, {1, 2}}, {0, 6}, "Intervals: 1 b5 "},
        Example{"SharpElevenBesideFifth", {{5, 3}, {3, 0}, {1, 2}}, {0, 7, 18}, "Intervals: 1 5 #11 "},
        Example{"ThirteenWithoutSeventh", {{5, 3}, {1, 5}}, {0, 9}, "Intervals: 1 6 "},
        Example{"ThirteenBesideSeventh", {{5, 3}, {3, 3}, {1, 5}}, {0, 10, 21}, "Intervals: 1 b7 13 "},
        Example{"SameIntervalOnThreeStrings", {{6, 0}, {4, 2}, {1, 0}}, {0}, "Intervals: 1 "},
        // The 7 first picked on string 4 is replaced by the octave.
        Example{"ReplacedPick", {{6, 0}, {4, 1}, {5, 2}, {3, 0}, {4, 2}}, {0, 3, 7}, "Intervals: 1 b3 5 (Em)"}),
    [](const ::testing::TestParamInfo<Example>& param) { return std::string(param.param.name); });

TEST(Identification, NoResultTextBeforeTheRoot) {
  const PrivateProfile profile = WorkedExamples();
  const auto chords = ChordList({"m", "maj", "add9"});
  FinderPicks picks(StandardTuning(profile));
  EXPECT_FALSE(ResultText(picks, chords, profile));

  picks = Picked(StandardTuning(profile), {{6, 0}, {4, 2}, {3, 0}, {2, 0}});
  picks.ClearAllPicks();
  EXPECT_EQ(picks.RootString(), 0);
  EXPECT_EQ(picks.IntervalCount(), 0);
  EXPECT_FALSE(ResultText(picks, chords, profile));
  EXPECT_FALSE(picks.HasInterval(0));
}

TEST(Identification, ClearAllPicksThenANewRootStartsAfresh) {
  const PrivateProfile profile = WorkedExamples();
  const auto chords = ChordList({"m", "maj", "add9"});
  FinderPicks picks = Picked(StandardTuning(profile), {{6, 0}, {5, 2}, {4, 2}, {3, 0}});
  picks.ClearAllPicks();
  picks.RecordPick(5, 3);
  EXPECT_EQ(picks.RootString(), 5);
  EXPECT_EQ(picks.RootFret(), 3);
  EXPECT_EQ(ResultText(picks, chords, profile)->text, "Intervals: 1 ");
  // The old picks are gone: a new pick is measured from C3 alone.
  picks.RecordPick(3, 0);
  EXPECT_EQ(ResultText(picks, chords, profile)->text, "Intervals: 1 5 ");
  EXPECT_FALSE(picks.PickOf(6));
}

TEST(Identification, RenormaliseReportsEveryStringWhoseValueChanged) {
  const PrivateProfile profile = WorkedExamples();
  FinderPicks picks = Picked(StandardTuning(profile), {{5, 3}});
  // D4 alone is a 9 folded to 2.
  EXPECT_THAT(picks.RecordPick(2, 3), ::testing::ElementsAre(2));
  EXPECT_EQ(picks.PickOf(2)->value, 2);
  // E4 folds to 3 and makes string 2 keep its 9.
  EXPECT_THAT(picks.RecordPick(1, 0), ::testing::ElementsAre(1, 2));
  EXPECT_EQ(picks.PickOf(2)->value, 14);
  EXPECT_EQ(picks.PickOf(1)->value, 4);
  // Without the third the 9 folds back.
  EXPECT_THAT(picks.ClearPick(1), ::testing::ElementsAre(2));
  EXPECT_EQ(picks.PickOf(2)->value, 2);
  // A folded pick is measured raw again at every pick, so it is reported
  // each time; the new pick itself is stored raw and is not.
  EXPECT_THAT(picks.RecordPick(3, 0), ::testing::ElementsAre(2));
}

TEST(Identification, RootStringKeepsItsRoot) {
  const PrivateProfile profile = WorkedExamples();
  FinderPicks picks = Picked(StandardTuning(profile), {{6, 3}, {4, 2}});
  EXPECT_THAT(picks.RecordPick(6, 5), ::testing::IsEmpty());
  EXPECT_THAT(picks.ClearPick(6), ::testing::IsEmpty());
  EXPECT_EQ(picks.RootFret(), 3);
  ASSERT_TRUE(picks.PickOf(6));
  EXPECT_EQ(picks.PickOf(6)->position, 3);
  EXPECT_EQ(picks.PickOf(6)->value, 0);
  EXPECT_EQ(picks.IntervalCount(), 2);
}

TEST(SortIntervals, SortsOnlyInFrontOfTheFirstGap) {
  IntervalList list = EmptyList();
  for (const auto& [i, v] : {std::pair{0, 7}, {1, 0}, {2, 3}, {4, 1}}) list[i] = static_cast<IntervalCode>(v);
  SortIntervals(list);
  EXPECT_THAT(std::vector<IntervalCode>(list.begin(), list.begin() + 5), ::testing::ElementsAre(0, 3, 7, -1, 1));

  IntervalList full;
  for (int i = 0; i < kListSize; ++i) full[i] = static_cast<IntervalCode>(kListSize - i);
  SortIntervals(full);
  EXPECT_TRUE(std::is_sorted(full.begin(), full.end()));
}

}  // namespace
}  // namespace fretwise
