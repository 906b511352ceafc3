#include "core/settings/named_selection.h"

#include <gtest/gtest.h>

#include "core/settings/catalogue.h"
#include "settings_test_support.h"

namespace fretwise {
namespace {

using settings_test::ScratchDir;
using settings_test::ToolbarContext;

constexpr std::string_view kCatalogue =
    "[Chords]\nmaj=1 3 5\nm7=1 b3 5 b7\n"
    "[Tunings]\nStandard=6 E2 A2 D3 G3 B3 E4\nBass=4 E1 A1 D2 G2\n";

struct Loaded {
  explicit Loaded(const ScratchDir& dir) : t(dir.Write(kCatalogue)) {
    LoadChords(t.ctx.Profile, t.ctx.Lists.ChordCombo, t.ctx.Run.StrictMode, t.ctx.Errors);
    LoadTunings(t.ctx.Profile, t.ctx.Lists.TuningCombo, t.ctx.Errors);
  }
  ToolbarContext t;
};

TEST(SelectByName, SelectsAllFiveAndTheTuningsRootStrings) {
  ScratchDir dir;
  Loaded loaded(dir);
  ToolbarContext& t = loaded.t;
  EXPECT_EQ(SelectByName(t.ctx.Profile, t.ctx.Lists, {"C#", "m7", "Bass", "03", "+4"}), std::nullopt);
  EXPECT_EQ(SelectedText(t.keys), "C#");
  EXPECT_EQ(SelectedText(t.chords), "m7");
  EXPECT_EQ(SelectedText(t.tunings), "Bass");
  EXPECT_EQ(SelectedText(t.frets), "3");
  EXPECT_EQ(t.rootStrings.Entries(), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(SelectedText(t.rootStrings), "4");
}

// A name in another case finds the one entry it folds to; the tuning's own
// name then builds the root strings.
TEST(SelectByName, ANameInAnotherCaseFindsItsOneEntry) {
  ScratchDir dir;
  Loaded loaded(dir);
  ToolbarContext& t = loaded.t;
  EXPECT_EQ(SelectByName(t.ctx.Profile, t.ctx.Lists, {"c#", "M7", "bass", "2", "4"}), std::nullopt);
  EXPECT_EQ(SelectedText(t.keys), "C#");
  EXPECT_EQ(SelectedText(t.chords), "m7");
  EXPECT_EQ(SelectedText(t.tunings), "Bass");
  EXPECT_EQ(t.rootStrings.Count(), 4);
}

TEST(SelectExactName, TheExactEntryWinsAndSeveralInOtherCasesAreNamed) {
  PlainSelectionList chords;
  for (const char* name : {"Maj", "maj", "m"}) chords.Append(name);
  EXPECT_EQ(SelectExactName(&chords, "maj", "chord"), std::nullopt);
  EXPECT_EQ(SelectedText(chords), "maj");
  EXPECT_EQ(SelectExactName(&chords, "M", "chord"), std::nullopt);
  EXPECT_EQ(SelectedText(chords), "m");
  EXPECT_EQ(SelectExactName(&chords, "MAJ", "chord"), "chord MAJ is ambiguous: it names Maj, maj (case decides)");
  EXPECT_EQ(SelectedText(chords), "m");
}

TEST(SelectByName, NamesTheFirstThingThatIsNotListed) {
  const struct {
    NamedSelection selection;
    const char* failure;
  } cases[] = {
      {{"H", "maj", "Standard", "2", "6"}, "unknown key: H"},
      {{"C", "ma", "Standard", "2", "6"}, "unknown chord: ma"},
      {{"C", "maj", "standards", "2", "6"}, "unknown tuning: standards"},
      {{"C", "maj", "Standard", "12", "6"}, "fret window out of range: 12 (1..11)"},
      {{"C", "maj", "Standard", "x", "6"}, "fret window out of range: x (1..11)"},
      {{"C", "maj", "Standard", "", "6"}, "fret window out of range:  (1..11)"},
      {{"C", "maj", "Standard", "2", "7"}, "root strings out of range: 7 (1..6)"},
      {{"C", "maj", "Bass", "2", "0"}, "root strings out of range: 0 (1..4)"},
      {{"C", "maj", "Bass", "2", "2.5"}, "root strings out of range: 2.5 (1..4)"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    Loaded loaded(dir);
    EXPECT_EQ(SelectByName(loaded.t.ctx.Profile, loaded.t.ctx.Lists, c.selection), c.failure);
  }
}

TEST(SelectNumber, OnAnEmptyListSaysSo) {
  PlainSelectionList empty;
  EXPECT_EQ(SelectNumber(&empty, "1", "root strings"), "root strings out of range: 1 (none)");
  // A null list is answered like an empty one instead of being dereferenced.
  EXPECT_EQ(SelectNumber(nullptr, "1", "root strings"), "root strings out of range: 1 (none)");
  EXPECT_EQ(SelectExactName(nullptr, "Standard", "tuning"), "unknown tuning: Standard");
}

}  // namespace
}  // namespace fretwise
