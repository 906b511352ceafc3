#include "core/finder/chord_lookup.h"
#include "core/settings/text_capacities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "finder_test_support.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise {
namespace {

namespace fs = std::filesystem;
using finder_test::ChordList;
using finder_test::Fixture;

IntervalList Set(std::initializer_list<IntervalCode> entries) {
  IntervalList list = EmptyList();
  std::copy(entries.begin(), entries.end(), list.begin());
  return list;
}

std::string Found(const SelectionList& chords, const IntervalList& intervals, const PrivateProfile& profile) {
  const int index = LookUpChord(intervals, chords, profile);
  return index < 0 ? "(none)" : chords.Text(index);
}

TEST(ChordLookup, MatchesTheSameDistinctIntervalsInAnyOrder) {
  const PrivateProfile profile(Fixture("finder_awkward_definitions.ini"));
  struct Case {
    std::vector<const char*> chords;
    IntervalList intervals;
    const char* found;
  } const cases[] = {
      {{"five first"}, Set({0, 3, 7}), "five first"},
      // A repeated degree (8 reads as 12) or one that folding always removes
      // (10, b13) can never stand among the picks' intervals.
      {{"maj8", "ten", "b13", "maj"}, Set({0, 4, 7}), "maj"},
      {{"maj8", "ten", "b13"}, Set({0, 4, 7, 8}), "(none)"},
      // A bad token behind the valid ones is harmless; in front it hides them.
      {{"tail junk"}, Set({0, 3, 7}), "tail junk"},
      {{"head junk"}, Set({0, 3, 7}), "(none)"},
      // Two names for one set: the first listed wins.
      {{"maj", "major"}, Set({0, 4, 7}), "maj"},
      {{"major", "maj"}, Set({0, 4, 7}), "major"},
      {{"empty", "not in the file"}, Set({0, 4, 7}), "(none)"},
      // An empty name ends the name list, as its zero would.
      {{"", "maj"}, Set({0, 4, 7}), "(none)"},
      {{"maj"}, Set({0, 4}), "(none)"},
      {{"maj"}, Set({0, 4, 7, 11}), "(none)"},
      {{}, Set({0, 4, 7}), "(none)"},
  };
  for (const Case& c : cases) {
    PlainSelectionList chords;
    std::string trace;
    for (const char* name : c.chords) {
      chords.Append(name);
      trace += std::string(name) + ";";
    }
    SCOPED_TRACE(trace);
    EXPECT_EQ(Found(chords, c.intervals, profile), c.found);
  }
}

TEST(ChordLookup, DefinitionIntervalsKeepsBadTokensInPlace) {
  EXPECT_EQ(DefinitionIntervals("5 1 b3"), Set({0, 3, 7}));
  EXPECT_EQ(DefinitionIntervals("5 x 1 b3"), Set({7, -1, 0, 3}));
  EXPECT_EQ(DefinitionIntervals(""), EmptyList());
  // Only 16 tokens are read: the closing 1 is not.
  EXPECT_EQ(DefinitionIntervals("13 b13 12 11 b9 7 b7 6 #5 5 b5 4 3 b3 2 b2 1"),
            Set({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 17, 19, 20, 21}));
}

// However long the name list, every chord in it is a candidate.
TEST(ChordLookup, SeesANamePastEightKilobytesOfNames) {
  const PrivateProfile profile(Fixture("finder_awkward_definitions.ini"));
  PlainSelectionList chords;
  for (int i = 0; i < 400; ++i) chords.Append("filler " + std::to_string(1000 + i) + std::string(20, 'x'));
  chords.Append(std::string(9000, 'y'));
  chords.Append("maj");
  EXPECT_EQ(Found(chords, Set({0, 4, 7}), profile), "maj");
}

TEST(ChordLookup, ReadsTheDefinitionsAsTheFileHoldsThemNow) {
  const testing::ScratchDir dir;
  const fs::path ini = dir / "FRETWISE.INI";
  const auto put = [&](const char* text) { testing::WriteText(ini, text); };
  put("[Chords]\nsus=1 4 5\n");
  const PrivateProfile profile(ini);
  const auto chords = ChordList({"sus"});
  EXPECT_EQ(Found(chords, Set({0, 5, 7}), profile), "sus");
  put("[Chords]\nsus = 1 2 5\n");  // another size: seen at once
  EXPECT_EQ(Found(chords, Set({0, 5, 7}), profile), "(none)");
  EXPECT_EQ(Found(chords, Set({0, 2, 7}), profile), "sus");
}

// The lookup as the finder specifies it: every candidate in list order, its
// definition read and sorted, the first equal one wins.
int OrderedScan(const IntervalList& intervals, const SelectionList& chords, const PrivateProfile& profile) {
  for (int i = 0; i < chords.Count(); ++i) {
    const std::string name = chords.Text(i);
    if (name.empty()) break;
    if (DefinitionIntervals(profile.GetString("Chords", name, "", kDefinitionCapacity)) == intervals) return i;
  }
  return -1;
}

TEST(ChordLookup, TheIndexFindsWhatTheOrderedScanFinds) {
  const testing::ScratchDir dir;
  const fs::path ini = dir / "FRETWISE.INI";
  // One set under several names and spellings, out of order, a name twice
  // (the first stands), names that differ in case only, junk in front and
  // behind, an empty definition, and names the list holds but the file not.
  testing::WriteText(ini,
                     "[Chords]\n"
                     "zeta=5 3 1\n"
                     "Alpha=1 3 5\n"
                     "alpha=1 b3 5\n"
                     "mid=1, 5 .3\n"
                     "minor=b3 1 5\n"
                     "twice=1 4 5\n"
                     "twice=1 3 5\n"
                     "front=x 1 3 5\n"
                     "behind=1 3 5 x\n"
                     "empty=\n"
                     "seventh=1 3 5 b7\n"
                     "seventh again=b7 5 3 1\n");
  const PrivateProfile profile(ini);
  std::vector<IntervalList> sets = {Set({0, 4, 7}), Set({0, 3, 7}), Set({0, 5, 7}), Set({0, 4, 7, 10}),
                                    Set({0, 4}), Set({}), Set({0, 2, 4, 7})};
  const auto compare = [&](const SelectionList& chords, const char* when) {
    for (const IntervalList& set : sets) {
      SCOPED_TRACE(std::string(when) + ", set starting " + std::to_string(set[0]) + " " + std::to_string(set[1]) +
                   " " + std::to_string(set[2]));
      EXPECT_EQ(LookUpChord(set, chords, profile), OrderedScan(set, chords, profile));
    }
  };
  PlainSelectionList fileOrder;
  for (const char* name : {"zeta", "Alpha", "mid", "minor", "twice", "front", "behind", "empty", "seventh",
                           "seventh again", "not in the file"}) {
    fileOrder.Append(name);
  }
  PlainSelectionList sorted(true);
  for (const char* name : {"mid", "zeta", "ALPHA", "not in the file", "seventh again", "minor", "twice", "behind",
                           "seventh", "front", "alpha"}) {
    sorted.Append(name);
  }
  compare(fileOrder, "file order");
  compare(sorted, "sorted");
  EXPECT_EQ(sorted.Text(LookUpChord(Set({0, 4, 7}), sorted, profile)), "ALPHA");

  // A list changed in place and an edited file are both seen.
  sorted.Append("aaa");
  compare(sorted, "after an append");
  testing::WriteText(ini, "[Chords]\naaa=1 3 5 b7\nzeta=1 b3 5\nmid=1 3 5\n");
  compare(sorted, "after an edit");
  compare(fileOrder, "file order after an edit");
  EXPECT_EQ(sorted.Text(LookUpChord(Set({0, 4, 7, 10}), sorted, profile)), "aaa");
}

}  // namespace
}  // namespace fretwise
