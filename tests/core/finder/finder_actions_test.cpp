/*
 * Checks how clicks on the finder's board change a set of picks, and which labels and note lists
 * are then read from them. Clicks and clears go through functions that alter the picks and return
 * an outcome: an action, the strings to repaint and, for a click, a note to sound. The first pick
 * becomes the root, and the others are held as intervals over it. Because folding depends on the
 * whole set, one change can alter another string's value, so the tests compare repaint lists as
 * well as picks.
 */
#include "core/finder/finder_actions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/finder/finder_texts.h"
#include "core/finder/pick_labels.h"
#include "core/platform/midi_output.h"
#include "core/settings/run_state.h"
#include "finder_test_support.h"

namespace fretwise {
namespace {

using finder_test::Picked;
using ::testing::ElementsAre;

// The leading number is the string count. The notes follow from the highest-numbered string down,
// so E2 is string 6 and E4 is string 1.
constexpr const char* kStandard = "6 E2 A2 D3 G3 B3 E4";

// Overwrites the front of an empty list, so the untouched tail still matches when whole lists are
// compared. The entries must fit, since std::copy does not check the bound.
NoteList Notes(std::initializer_list<NoteCode> entries) {
  NoteList list = EmptyList();
  std::copy(entries.begin(), entries.end(), list.begin());
  return list;
}

TEST(LeftClick, FirstClickSetsTheRootAndLaterClicksPick) {
  FinderPicks picks(kStandard);
  EXPECT_EQ(PromptText(picks), kRootPrompt);

  const LeftClickOutcome root = LeftClick(picks, 6, 3);
  EXPECT_EQ(root.action, LeftClickAction::Picked);
  EXPECT_THAT(root.repaint, ElementsAre(6));
  // A note code is sixteen times the octave plus the semitones above C: E2 is 36, and three
  // positions up gives 39.
  EXPECT_EQ(root.note, 16 * 2 + 7);  // G2
  EXPECT_EQ(picks.RootString(), 6);
  EXPECT_EQ(picks.RootFret(), 3);
  EXPECT_EQ(PromptText(picks), kNextNotePrompt);

  // E4 over G2 is 21 raw, folded to 9: string 1 is reported, then repainted as the clicked one.
  const LeftClickOutcome pick = LeftClick(picks, 1, 0);
  EXPECT_EQ(pick.action, LeftClickAction::Picked);
  EXPECT_THAT(pick.repaint, ElementsAre(1, 1));
  EXPECT_EQ(pick.note, 16 * 4 + 4);
}

TEST(LeftClick, RootStringElsewhereIsRefusedAndTheRootSoundsAgain) {
  FinderPicks picks = Picked(kStandard, {{6, 3}, {4, 2}});
  const TVoicing before = picks.Picks();

  const LeftClickOutcome moved = LeftClick(picks, 6, 5);
  EXPECT_EQ(moved.action, LeftClickAction::RefuseRootMove);
  EXPECT_EQ(moved.note, -1);
  EXPECT_TRUE(moved.repaint.empty());

  const LeftClickOutcome again = LeftClick(picks, 6, 3);
  EXPECT_EQ(again.action, LeftClickAction::SoundRoot);
  EXPECT_EQ(again.note, 16 * 2 + 7);
  EXPECT_TRUE(again.repaint.empty());

  // Compared after both clicks, so neither the refused move nor the repeated root may leave a
  // trace in any row.
  for (int s = 1; s <= 6; ++s) {
    FretRow was, now;
    before.GetRow(s, was);
    picks.Picks().GetRow(s, now);
    EXPECT_EQ(was, now) << "string " << s;
  }
  EXPECT_EQ(picks.RootFret(), 3);
  EXPECT_EQ(picks.IntervalCount(), 2);
}

TEST(LeftClick, ASecondClickOnAStringReplacesItsPick) {
  FinderPicks picks = Picked(kStandard, {{5, 3}, {4, 2}});
  LeftClick(picks, 4, 5);  // G3 in place of E3
  FretRow row;
  picks.Picks().GetRow(4, row);
  // Unpicked positions hold negative values. A count of one proves that the old entry at position
  // 2 went when position 5 was set.
  EXPECT_EQ(std::count_if(row.begin(), row.end(), [](std::int16_t v) { return v >= 0; }), 1);
  EXPECT_EQ(picks.PickOf(4)->position, 5);
  EXPECT_EQ(picks.PickOf(4)->value, 7);
  EXPECT_EQ(picks.IntervalCount(), 2);
}

TEST(LeftClick, OffTheBoardIsIgnored) {
  FinderPicks picks(kStandard);
  // One miss for each edge: positions run from 0 to 11, strings from 1 to 6. Root string 0
  // afterwards means that no root was set.
  for (const auto& [s, f] : {std::pair{-1, 3}, {2, -1}, {7, 0}, {1, 12}}) {
    EXPECT_EQ(LeftClick(picks, s, f).action, LeftClickAction::Ignore);
  }
  EXPECT_EQ(picks.RootString(), 0);
}

TEST(ClearString, ClearsAnyStringButTheRoot) {
  FinderPicks picks = Picked(kStandard, {{5, 3}, {2, 3}, {1, 0}});
  EXPECT_EQ(ClearString(picks, -1).action, ClearStringAction::Ignore);
  EXPECT_EQ(ClearString(picks, 5).action, ClearStringAction::RefuseRoot);
  EXPECT_EQ(picks.IntervalCount(), 3);

  // Without the third on string 1 the 9 on string 2 folds to 2.
  const ClearStringOutcome cleared = ClearString(picks, 1);
  EXPECT_EQ(cleared.action, ClearStringAction::Cleared);
  // String 2 is listed although it was not cleared: its D4 lies 14 semitones over C3, and drops to
  // 2 once the third is gone.
  EXPECT_THAT(cleared.repaint, ElementsAre(1, 2));
  EXPECT_FALSE(picks.PickOf(1));
  EXPECT_EQ(picks.PickOf(2)->value, 2);

  // Every other string cleared: only the root's interval is left.
  ClearString(picks, 2);
  EXPECT_EQ(picks.IntervalCount(), 1);
  EXPECT_EQ(PromptText(picks), kNextNotePrompt);
}

TEST(PickLabel, ShowsIntervalOrPitchInTheDegreeColour) {
  const FinderPicks picks = Picked(kStandard, {{5, 3}, {4, 2}, {3, 3}, {2, 2}, {1, 3}});
  struct Case {
    int string;
    bool intervals;
    const char* text;
    int position;
    int colour;
  } const cases[] = {
      {5, true, "1", 3, 0},     {5, false, "C", 3, 0},
      {4, true, "3", 2, 2},     {4, false, "E", 2, 2},     // a major third over C3
      {3, true, "b7", 3, 6},    {3, false, "Bb", 3, 6},
      {2, true, "b9", 2, 8},    {2, false, "C#", 2, 8},    // kept beside the third
      {1, true, "5", 3, 4},     {1, false, "G", 3, 4},
      {6, true, "X", 0, -1},    {6, false, "X", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "string " << c.string << (c.intervals ? " intervals" : " notes"));
    const PickLabel label = PickLabelOf(picks, c.string, c.intervals);
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(label.position, c.position);
    EXPECT_EQ(label.colourIndex, c.colour);
  }
}

// The colour index is the degree number less one, after at most one leading sign: "#13" gives 12.
// Text without a number gives -1.
TEST(PickLabel, DegreeColourSkipsOneSign) {
  for (const auto& [name, index] : {std::pair{"1", 0}, {"b2", 1}, {"#5", 4}, {"6", 5}, {"13", 12}, {"#13", 12},
                                    {"", -1}, {"x", -1}}) {
    EXPECT_EQ(DegreeColourIndex(name), index) << name;
  }
}

TEST(StringLabel, NumbersTheStringAndNamesItsOpenNote) {
  const FinderPicks picks(kStandard);
  EXPECT_EQ(StringLabel(picks, 1), "[ 1]E4");
  EXPECT_EQ(StringLabel(picks, 6), "[ 6]E2");
  EXPECT_EQ(StringLabel(FinderPicks("12 E2 A2 D3 G3 B3 E4 E2 A2 D3 G3 B3 E4"), 12), "[12]E2");
}

// Two octaves add 32 to a code and leave its semitone part alone, so 48 becomes 80. The chord list
// runs from the highest-numbered string down to string 1, whatever the order of picking.
TEST(PlayLists, RaiseEveryNoteTwoOctaves) {
  EXPECT_EQ(PickPlayList(48), Notes({80}));
  EXPECT_EQ(PickPlayList(-1), EmptyList());
  // Open E minor, from string 6 up to string 1.
  const FinderPicks eMinor = Picked(kStandard, {{6, 0}, {5, 2}, {4, 2}, {3, 0}, {2, 0}, {1, 0}});
  EXPECT_EQ(ChordPlayList(eMinor), Notes({36 + 32, 43 + 32, 52 + 32, 55 + 32, 59 + 32, 68 + 32}));
  // Strings without a pick are left out.
  EXPECT_EQ(ChordPlayList(Picked(kStandard, {{1, 0}, {5, 3}})), Notes({48 + 32, 68 + 32}));
  EXPECT_EQ(ChordPlayList(FinderPicks(kStandard)), EmptyList());
}

class SilentOutput : public MidiOutput {
 public:
  void Send(std::uint32_t) override {}
  std::string Name() const override { return "silent"; }
};

TEST(PlayLists, SoundOnlyWithAnOutputAndMidiPlayOn) {
  TRunState run;
  EXPECT_FALSE(CanSound(run));
  run.MidiPlay = true;
  EXPECT_FALSE(CanSound(run));
  SilentOutput output;
  run.MidiOut = &output;
  EXPECT_TRUE(CanSound(run));
  run.MidiPlay = false;
  EXPECT_FALSE(CanSound(run));
}

TEST(FinderPicks, TuningsOutsideFourToTwelveStringsAreNotDrawn) {
  EXPECT_TRUE(FinderPicks(kStandard).Drawable());
  EXPECT_FALSE(FinderPicks("3 E2 A2 D3").Drawable());
  EXPECT_FALSE(FinderPicks("").Drawable());
  EXPECT_EQ(FinderPicks("").StringCount(), 0);
  // The count is reported as given, while the rows stop at 12.
  const FinderPicks thirteen("13 C2 E2 A2 D3 G3 B3 E4 E2 A2 D3 G3 B3 E4");
  EXPECT_FALSE(thirteen.Drawable());
  EXPECT_EQ(thirteen.StringCount(), 13);
  EXPECT_EQ(thirteen.Rows(), 12);
}

}  // namespace
}  // namespace fretwise
