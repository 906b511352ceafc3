#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/finder/chord_lookup.h"
#include "core/finder/chord_names.h"
#include "core/finder/pick_labels.h"
#include "core/finder/pick_state.h"
#include "core/settings/text_capacities.h"
#include "finder_test_support.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise {
namespace {

using finder_test::ChordList;
using finder_test::Fixture;

struct Readings {
  std::vector<std::string> names;
  bool firstIsOwn = false;
  std::string also;
};

Readings Read(std::initializer_list<std::pair<int, int>> picks, NoteSpelling spelling = NoteSpelling::Classic,
              int capo = 0) {
  const PrivateProfile profile(Fixture("finder_slash_chords.ini"));
  const auto chords = ChordList({"maj", "m", "m#5", "7", "m7", "6", "add9"});
  FinderPicks state(profile.GetString("Tunings", "Standard", "", kDefinitionCapacity), capo);
  for (const auto& [s, f] : picks) state.RecordPick(s, f);
  const ChordReadings read = ReadChords(state, chords, profile, spelling);
  Readings out;
  for (const ChordReading& r : read.names) out.names.push_back(r.name);
  out.firstIsOwn = read.firstIsOwn;
  out.also = AlsoLine(read);
  return out;
}

using Names = std::vector<std::string>;

TEST(ChordReadings, NameEveryCatalogueChordOfThePickedPitchClasses) {
  struct Case {
    const char* what;
    std::initializer_list<std::pair<int, int>> picks;
    Names names;
    bool firstIsOwn;
    const char* also;
  } const cases[] = {
      // E2, G3, C4 from the bass: the result line's own Em#5, then C over its third.
      {"E G C from the bass", {{6, 0}, {4, 5}, {3, 5}}, {"Em#5", "C/E"}, true, "Also: C/E"},
      // Open C: its own name first, without a slash; E read as root over the bass C.
      {"root position", {{5, 3}, {4, 2}, {3, 0}, {2, 1}, {1, 0}}, {"C", "Em#5/C"}, true, "Also: Em#5/C"},
      // Am7 from the bass reads as C6 over A.
      {"seventh chord", {{5, 0}, {4, 2}, {3, 0}, {2, 1}}, {"Am7", "C6/A"}, true, "Also: C6/A"},
      // C7 with E in the bass, picked from E: no chord rooted on E.
      {"seventh chord inverted", {{6, 0}, {5, 3}, {4, 5}, {3, 3}}, {"C7/E"}, false, "Also: C7/E"},
      // The bass is the lowest sounding note, whatever the pick order; the
      // readings on it come before the other roots.
      {"bass picked last", {{4, 5}, {3, 5}, {6, 0}}, {"Em#5", "C/E"}, false, "Also: Em#5, C/E"},
      // Roots other than the bass come in pick order: A before C, then C before A.
      {"A picked first", {{6, 0}, {3, 2}, {5, 3}, {4, 5}}, {"Am7/E", "C6/E"}, false, "Also: Am7/E, C6/E"},
      {"C picked first", {{6, 0}, {5, 3}, {3, 2}, {4, 5}}, {"C6/E", "Am7/E"}, false, "Also: C6/E, Am7/E"},
      {"no chord", {{5, 3}, {4, 0}, {3, 1}}, {}, false, ""},
      {"root alone", {{5, 3}}, {}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Readings read = Read(c.picks);
    EXPECT_EQ(read.names, c.names);
    EXPECT_EQ(read.firstIsOwn, c.firstIsOwn);
    EXPECT_EQ(read.also, c.also);
  }
}

TEST(ChordReadings, FollowAnEditedFileAndAChangedList) {
  fretwise::testing::ScratchDir dir;
  const auto file = dir / "FRETWISE.INI";
  const char* tuning = "[Tunings]\nStandard=6 E2 A2 D3 G3 B3 E4\n";
  fretwise::testing::WriteText(file, std::string("[Chords]\nmaj=1 3 5\nm=1 b3 5\n") + tuning);
  const PrivateProfile profile(file.string());
  // C E G from the bass, then E G C: readings on C.
  const FinderPicks picks = finder_test::Picked(finder_test::StandardTuning(profile), {{5, 3}, {4, 2}, {3, 0}});
  auto names = [&](const SelectionList& chords) {
    Names out;
    for (const ChordReading& r : ReadChords(picks, chords, profile).names) out.push_back(r.name + " " + r.chord);
    return out;
  };
  const auto chords = ChordList({"maj", "m"});
  EXPECT_EQ(names(chords), (Names{"C maj"}));
  // The same list over other definitions, then another list. The name is
  // the symbol of the intervals, the chord the catalogue's.
  fretwise::testing::WriteText(file, std::string("[Chords]\nmaj=1 b3 5\nm=1 3 5\n") + tuning);
  EXPECT_EQ(names(chords), (Names{"C m"}));
  EXPECT_EQ(names(ChordList({"maj"})), (Names{}));
}

TEST(ChordReadings, CarryRootChordAndBassInTheSpelling) {
  const PrivateProfile profile(Fixture("finder_slash_chords.ini"));
  const auto chords = ChordList({"maj", "m", "m#5", "7", "m7", "6", "add9"});
  // C# (Db) major over its third: C#3 picked first, then G#3 and F2 below.
  FinderPicks picks(profile.GetString("Tunings", "Standard", "", kDefinitionCapacity));
  for (const auto& [s, f] : {std::pair{5, 4}, std::pair{4, 6}, std::pair{6, 1}}) picks.RecordPick(s, f);
  struct Case {
    NoteSpelling spelling;
    ChordReading first;
  } const cases[] = {
      {NoteSpelling::Classic, {"C#/F", "C#", "maj", "F", {}}},
      {NoteSpelling::Sharps, {"C#/F", "C#", "maj", "F", {}}},
      {NoteSpelling::Flats, {"Db/F", "Db", "maj", "F", {}}},
      {NoteSpelling::Key, {"Db/F", "Db", "maj", "F", {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(SpellingName(c.spelling)));
    const ChordReadings read = ReadChords(picks, chords, profile, c.spelling);
    ASSERT_FALSE(read.names.empty());
    EXPECT_TRUE(read.firstIsOwn);
    EXPECT_EQ(read.names.front().name, c.first.name);
    EXPECT_EQ(read.names.front(), c.first);
  }
}

// The readings accept what the chord's shapes leave out, and say so; the
// result line's own chord still names only the exact intervals.
TEST(ChordReadings, AcceptTheOmissionsOfTheShapes) {
  const PrivateProfile profile(Fixture("finder_slash_chords.ini"));
  const auto chords = ChordList({"maj", "m", "7", "9"});
  struct Case {
    const char* tuning;
    std::vector<std::pair<int, int>> picks;
    ChordReading first;
    std::string also;
  } const cases[] = {
      // x3231x: C E Bb C, C7 without its 5th.
      {"Standard", {{5, 3}, {4, 2}, {3, 3}, {2, 1}}, {"C7", "C", "7", "C", {7}}, "Also: C7 (no 5)"},
      // Ukulele 0102: G C# E B, A9 without its root.
      {"Ukulele", {{4, 0}, {3, 1}, {2, 0}, {1, 2}}, {"A9/C#", "A", "9", "C#", {0}}, "Also: A9/C# (no 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.also);
    FinderPicks picks(profile.GetString("Tunings", c.tuning, "", kDefinitionCapacity));
    for (const auto& [s, f] : c.picks) picks.RecordPick(s, f);
    const ChordReadings read = ReadChords(picks, chords, profile);
    EXPECT_FALSE(read.firstIsOwn);
    ASSERT_FALSE(read.names.empty());
    EXPECT_EQ(read.names.front(), c.first);
    EXPECT_EQ(AlsoLine(read), c.also);
  }
  // Six strings hold a ninth with its root: no rootless reading there.
  FinderPicks guitar(profile.GetString("Tunings", "Standard", "", kDefinitionCapacity));
  for (const auto& [s, f] : {std::pair{4, 2}, std::pair{3, 0}, std::pair{2, 2}}) guitar.RecordPick(s, f);  // E G C#
  for (const ChordReading& r : ReadChords(guitar, chords, profile).names) EXPECT_NE(r.chord, "9") << r.name;
}

TEST(FinderCapo, RaisesEveryStringSoThatPositionsCountFromIt) {
  const PrivateProfile profile(Fixture("finder_slash_chords.ini"));
  const auto chords = ChordList({"maj", "m", "m#5", "7", "m7", "6", "add9"});
  // The open E minor shape with a capo at 2 sounds F# minor.
  FinderPicks picks(profile.GetString("Tunings", "Standard", "", kDefinitionCapacity), 2);
  for (const auto& [s, f] : {std::pair{6, 0}, {5, 2}, {4, 2}, {3, 0}, {2, 0}, {1, 0}}) picks.RecordPick(s, f);
  const auto result = ResultText(picks, chords, profile);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->text, "Intervals: 1 b3 5 (F#m)");
  EXPECT_EQ(StringLabel(picks, 6), "[ 6]F#2");
  EXPECT_EQ(PickLabelOf(picks, 3, false).text, "A");
}

TEST(FinderSpelling, NamesNotesAndResultInTheSpelling) {
  const PrivateProfile profile(Fixture("finder_slash_chords.ini"));
  const auto chords = ChordList({"maj", "m"});
  // Bb minor: Bb2 (6:6), Db3 (5:4), F3 (4:3).
  FinderPicks picks(profile.GetString("Tunings", "Standard", "", kDefinitionCapacity));
  for (const auto& [s, f] : {std::pair{6, 6}, {5, 4}, {4, 3}}) picks.RecordPick(s, f);
  struct Case {
    NoteSpelling spelling;
    const char* result;
    const char* third;
  } const cases[] = {
      {NoteSpelling::Classic, "Intervals: 1 b3 5 (Bbm)", "C#"},
      {NoteSpelling::Sharps, "Intervals: 1 b3 5 (A#m)", "C#"},
      {NoteSpelling::Flats, "Intervals: 1 b3 5 (Bbm)", "Db"},
      {NoteSpelling::Key, "Intervals: 1 b3 5 (Bbm)", "Db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(SpellingName(c.spelling)));
    EXPECT_EQ(ResultText(picks, chords, profile, c.spelling)->text, c.result);
    EXPECT_EQ(PickLabelOf(picks, 5, false, c.spelling).text, c.third);
  }
  // The string labels keep the tuning's own names.
  const FinderPicks flat(profile.GetString("Tunings", "Half Step Down", "", kDefinitionCapacity));
  EXPECT_EQ(StringLabel(flat, 6, NoteSpelling::Sharps), "[ 6]Eb2");
  EXPECT_EQ(StringLabel(flat, 2, NoteSpelling::Classic), "[ 2]Bb3");
}

}  // namespace
}  // namespace fretwise
