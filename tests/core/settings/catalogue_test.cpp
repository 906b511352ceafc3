#include "core/settings/catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings/last_error_sink.h"
#include "settings_test_support.h"

namespace fretwise {
namespace {

using settings_test::Fixture;
using settings_test::ScratchDir;
using settings_test::ToolbarContext;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Names of 32 characters are the longest accepted, so these sit on both sides of the limit. They
// have to match the names in the settings file exactly. kRootless33 and kTuning33 can each be
// rejected for a second reason as well, which shows how two faults in one entry are handled.
constexpr const char* kChord32 = "a chord name of exactly 32 chars";
constexpr const char* kChord33 = "a chord name of exactly 33 chars!";
constexpr const char* kRootless33 = "rootless chord named with 33 char";
constexpr const char* kTuning32 = "tuning name of exactly 32 chars.";
constexpr const char* kTuning33 = "bad note tuning with 33 char name";

// One run of the chord loader: strict is the mode, listed and messages are the expected results in
// file order. messages must not be empty, since the test takes its last element.
struct ChordCase {
  const char* name;
  int strict;
  std::vector<std::string> listed;
  std::vector<std::string> messages;
};

class ChordLoading : public ::testing::TestWithParam<ChordCase> {};

TEST_P(ChordLoading, ListsGoodChordsAndReportsTheRestInFileOrder) {
  const ChordCase& c = GetParam();
  ToolbarContext t(Fixture("catalogue_each_rejection.ini"));
  t.chords.Append("left from before");
  t.ctx.Run.StrictMode = static_cast<std::int16_t>(c.strict);
  LoadChords(t.ctx.Profile, t.ctx.Lists.ChordCombo, t.ctx.Run.StrictMode, t.ctx.Errors);
  EXPECT_THAT(t.chords.Entries(), ElementsAreArray(c.listed));
  EXPECT_THAT(t.errors.Messages(), ElementsAreArray(c.messages));
  EXPECT_EQ(t.chords.DropDownLines(), 12);
  EXPECT_GE(t.chords.DropDownCloses(), 1);
}

// gtest builds the test names from the name field, so it may hold only letters, digits and
// underscores and has to differ between the cases.
INSTANTIATE_TEST_SUITE_P(
    StrictOffAndOn, ChordLoading,
    ::testing::Values(
        ChordCase{"StrictOff", 0,
                  {"maj", "mixed", "rootless", "rootlast", "eleven", kChord32},
                  {"chord definition error in bad", "chord definition error in empty",
                   "chord definition error in flat one", std::string("chord name ") + kChord33 + " too long",
                   std::string("chord name ") + kRootless33 + " too long"}},
        // Rootless chords (3 5 b7, and 11 is not 1) leave silently, even with a name too long;
        // a root that is not the first interval still counts.
        ChordCase{"StrictOn", 1,
                  {"maj", "mixed", "rootlast", kChord32},
                  {"chord definition error in bad", "chord definition error in empty",
                   "chord definition error in flat one", std::string("chord name ") + kChord33 + " too long"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TuningLoading, ListsGoodTuningsAndReportsTheRestInFileOrder) {
  ToolbarContext t(Fixture("catalogue_each_rejection.ini"));
  LoadTunings(t.ctx.Profile, t.ctx.Lists.TuningCombo, t.ctx.Errors);
  EXPECT_THAT(t.tunings.Entries(), ElementsAre("Standard", "seven notes", "mandolin mixed", kTuning32));
  EXPECT_THAT(t.errors.Messages(),
              ElementsAre("invalid string count in three strings", "invalid string count in thirteen strings",
                          "invalid string count in no count", "invalid tuning def separators only",
                          "unexpected EOL in five notes", "invalid note in with H",
                          std::string("invalid note in ") + kTuning33,
                          std::string("tuning name ") + kTuning33 + " too long"));
  EXPECT_EQ(t.tunings.DropDownLines(), 12);
}

TEST(TuningLoading, OneLetterFirstNameIsAnOrdinaryTuning) {
  ToolbarContext t(Fixture("tunings_first_name_one_letter.ini"));
  LoadTunings(t.ctx.Profile, t.ctx.Lists.TuningCombo, t.ctx.Errors);
  EXPECT_THAT(t.tunings.Entries(), ElementsAre("G", "Standard"));
  EXPECT_THAT(t.errors.Messages(), IsEmpty());
}

TEST(TuningLoading, NotesPastTheReadPartOfADefinitionAreMissing) {
  ToolbarContext t(Fixture("tuning_notes_past_79_characters.ini"));
  LoadTunings(t.ctx.Profile, t.ctx.Lists.TuningCombo, t.ctx.Errors);
  EXPECT_THAT(t.tunings.Entries(), ElementsAre("Standard"));
  EXPECT_THAT(t.errors.Messages(),
              ElementsAre("unexpected EOL in last notes past 79", "invalid tuning def all notes past 79"));
}

TEST(CatalogueLoading, MissingSectionsGiveEmptyListsSilently) {
  ToolbarContext t(Fixture("tunings_first_name_one_letter.ini"));  // no [Chords]
  LoadChords(t.ctx.Profile, t.ctx.Lists.ChordCombo, t.ctx.Run.StrictMode, t.ctx.Errors);
  EXPECT_THAT(t.chords.Entries(), IsEmpty());

  ToolbarContext none(Fixture("chords_strict_prefix.ini"));  // no [Tunings]
  none.tunings.Append("left from before");
  LoadTunings(none.ctx.Profile, none.ctx.Lists.TuningCombo, none.ctx.Errors);
  EXPECT_THAT(none.tunings.Entries(), IsEmpty());
  EXPECT_EQ(none.tunings.DropDownLines(), 0) << "the height is left alone";
  EXPECT_THAT(t.errors.Messages(), IsEmpty());
  EXPECT_THAT(none.errors.Messages(), IsEmpty());
}

TEST(CatalogueLoading, LastErrorKeepsOnlyTheLastRejectedEntry) {
  const ScratchDir dir;
  ToolbarContext t(dir.Copy("catalogue_each_rejection.ini"));
  LastErrorSink sink(t.ctx.Profile);
  t.ctx.Errors = &sink;
  sink.Reset();
  EXPECT_EQ(t.ctx.Profile.GetString("ErrorMsg", "LastError", "", 128), "None.");

  LoadChords(t.ctx.Profile, t.ctx.Lists.ChordCombo, t.ctx.Run.StrictMode, t.ctx.Errors);
  EXPECT_EQ(t.ctx.Profile.GetString("ErrorMsg", "LastError", "", 128),
            std::string("chord name ") + kRootless33 + " too long");
  LoadTunings(t.ctx.Profile, t.ctx.Lists.TuningCombo, t.ctx.Errors);
  EXPECT_EQ(t.ctx.Profile.GetString("ErrorMsg", "LastError", "", 128),
            std::string("tuning name ") + kTuning33 + " too long");
}

TEST(ReportEntryError, LongNamesAreCutSoTheMessageFits127Bytes) {
  struct Case {
    const char* what;
    std::string format;
    std::string name;
    std::string expected;
  };
  std::string utf8;
  for (int i = 0; i < 70; ++i) utf8 += "\xC3\xA9";  // é
  const Case cases[] = {
      {"short name", "chord name %s too long", "maj", "chord name maj too long"},
      {"exactly fits", "invalid note in %s", std::string(111, 'x'), "invalid note in " + std::string(111, 'x')},
      {"one byte over", "invalid note in %s", std::string(112, 'x'), "invalid note in " + std::string(111, 'x')},
      {"long name", "chord name %s too long", std::string(300, 'n'),
       "chord name " + std::string(107, 'n') + " too long"},
      // 107 bytes of room hold 53 whole characters of two bytes each.
      {"cut between characters", "chord name %s too long", utf8,
       "chord name " + utf8.substr(0, 106) + " too long"},
      {"odd room backs off to a whole character", "invalid note in %s", utf8,
       "invalid note in " + utf8.substr(0, 110)},
  };
  for (const Case& c : cases) {
    ToolbarContext t(Fixture("catalogue_each_rejection.ini"));
    ReportEntryError(t.ctx.Errors, c.format, c.name);
    EXPECT_THAT(t.errors.Messages(), ElementsAre(c.expected)) << c.what;
    EXPECT_LE(t.errors.Messages().back().size(), 127u) << c.what;
  }
}

// The list starts as 1 to before with selectedBefore chosen, then is filled again for n strings.
struct RootStringCase {
  const char* what;
  std::int16_t before;  // 0: no list and no selection before
  std::int16_t selectedBefore;
  std::int16_t n;
  const char* selectedAfter;  // nullptr: nothing selected
};

TEST(FillRootStrings, KeepsTheNumberThatStillFitsElseSelectsHalf) {
  const RootStringCase cases[] = {
      {"nothing selected, 6 strings", 0, 0, 6, "3"},
      {"4 of 6 stays", 6, 4, 6, "4"},
      {"8 of a 12-string does not fit 6", 12, 8, 6, "3"},
      {"7 strings", 0, 0, 7, "3"},
      {"4 strings", 0, 0, 4, "2"},
      {"1 of 12 is 1, not 10", 6, 1, 12, "1"},
      {"10 of 12 stays", 12, 10, 12, "10"},
      {"one string: no half entry", 0, 0, 1, nullptr},
      {"no strings", 6, 3, 0, nullptr},
      {"negative count", 6, 3, -4, nullptr},
      {"a count edited far past 12 lists 12", 6, 4, 300, "4"},
  };
  for (const RootStringCase& c : cases) {
    ToolbarContext t(Fixture("catalogue_each_rejection.ini"));
    for (int i = 1; i <= c.before; ++i) t.rootStrings.Append(std::to_string(i));
    if (c.selectedBefore > 0) t.rootStrings.Select(c.selectedBefore - 1);
    FillRootStrings(t.ctx.Lists.RootStringCombo, c.n);

    std::vector<std::string> expected;
    for (int i = 1; i <= std::min<int>(c.n, 12); ++i) expected.push_back(std::to_string(i));
    EXPECT_THAT(t.rootStrings.Entries(), ElementsAreArray(expected)) << c.what;
    EXPECT_EQ(SelectedText(t.rootStrings), c.selectedAfter ? c.selectedAfter : "") << c.what;
    EXPECT_EQ(t.rootStrings.DropDownLines(), 6) << c.what;
  }
}

TEST(FillRootStrings, ForATuningUsesItsStringCount) {
  ToolbarContext t(Fixture("catalogue_each_rejection.ini"));
  FillRootStringsForTuning(t.ctx.Profile, t.ctx.Lists.RootStringCombo, "mandolin mixed", 36);
  EXPECT_THAT(t.rootStrings.Entries(), ElementsAre("1", "2", "3", "4"));
  EXPECT_EQ(SelectedText(t.rootStrings), "2");
  FillRootStringsForTuning(t.ctx.Profile, t.ctx.Lists.RootStringCombo, "no such tuning", 36);
  EXPECT_THAT(t.rootStrings.Entries(), IsEmpty());
}

TEST(StrictChange, PutsTheChordBackByTextWhenItCan) {
  struct Case {
    const char* selected;  // nullptr: none
    const char* after;     // empty: none
  };
  const Case cases[] = {
      {"maj", "maj"},
      {"shell", "shell7"},  // gone; the first chord beginning with its name takes its place
      {"rootless", ""},
      {nullptr, ""},  // no selection stays none, not the first chord
  };
  for (const Case& c : cases) {
    ToolbarContext t(Fixture("chords_strict_prefix.ini"));
    LoadChords(t.ctx.Profile, t.ctx.Lists.ChordCombo, t.ctx.Run.StrictMode, t.ctx.Errors);
    ASSERT_THAT(t.chords.Entries(), ElementsAre("maj", "shell", "shell7", "rootless"));
    if (c.selected) SelectByText(t.chords, c.selected);
    t.ctx.Run.StrictMode = true;
    StrictChange(t.ctx.Profile, t.ctx.Lists.ChordCombo, t.ctx.Run.StrictMode, t.ctx.Errors);
    EXPECT_THAT(t.chords.Entries(), ElementsAre("maj", "shell7")) << (c.selected ? c.selected : "none");
    EXPECT_EQ(SelectedText(t.chords), c.after) << (c.selected ? c.selected : "none");
  }
}

TEST(Rescan, ReloadsBothListsAndPutsTheSelectionBack) {
  struct Case {
    const char* edit;
    std::vector<std::string> chords;
    std::vector<std::string> tunings;
    const char* chord;
    const char* tuning;
    std::vector<std::string> rootStrings;
    const char* rootString;
  };
  const Case cases[] = {
      {"rescan_after_tuning_changed.ini", {"add9", "maj", "m7"}, {"Banjo", "Standard", "Ukulele"}, "m7",
       "Ukulele", {"1", "2", "3", "4", "5"}, "4"},
      {"rescan_after_tuning_removed.ini", {"maj", "min7"}, {"Standard"}, "", "", {}, ""},
  };
  for (const Case& c : cases) {
    const ScratchDir dir;
    ToolbarContext t(dir.Copy("rescan_before.ini"));
    LoadChords(t.ctx.Profile, t.ctx.Lists.ChordCombo, t.ctx.Run.StrictMode, t.ctx.Errors);
    LoadTunings(t.ctx.Profile, t.ctx.Lists.TuningCombo, t.ctx.Errors);
    SelectByText(t.keys, "E");
    SelectByText(t.frets, "5");
    SelectByText(t.chords, "m7");
    SelectByText(t.tunings, "Ukulele");
    FillRootStringsForTuning(t.ctx.Profile, t.ctx.Lists.RootStringCombo, "Ukulele", 36);
    SelectByText(t.rootStrings, "4");

    dir.Write(settings_test::ReadText(Fixture(c.edit)));
    Rescan(t.ctx.Profile, t.ctx.Lists, t.ctx.Run.StrictMode, t.ctx.Errors);
    EXPECT_THAT(t.chords.Entries(), ElementsAreArray(c.chords)) << c.edit;
    EXPECT_THAT(t.tunings.Entries(), ElementsAreArray(c.tunings)) << c.edit;
    EXPECT_EQ(SelectedText(t.chords), c.chord) << c.edit;
    EXPECT_EQ(SelectedText(t.tunings), c.tuning) << c.edit;
    EXPECT_THAT(t.rootStrings.Entries(), ElementsAreArray(c.rootStrings)) << c.edit;
    EXPECT_EQ(SelectedText(t.rootStrings), c.rootString) << c.edit;
    EXPECT_EQ(SelectedText(t.keys), "E") << c.edit;
    EXPECT_EQ(SelectedText(t.frets), "5") << c.edit;
    for (const PlainSelectionList* list : {&t.keys, &t.chords, &t.frets, &t.rootStrings, &t.tunings}) {
      EXPECT_GE(list->DropDownCloses(), 1) << c.edit;
    }
  }
}

}  // namespace
}  // namespace fretwise
