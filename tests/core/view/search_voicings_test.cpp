/*
 * Checks the voicing search by putting text into the lists of a ViewContext, running the search on
 * them and comparing what comes back. Tables of marks written by hand come first, then the reading
 * and limiting of the selection, then the play list made from KeyNotes. Two sweeps close the file
 * without such tables: one derives each expected mark from pitch arithmetic, the other compares
 * two keys a semitone apart. Both rely on a note code being octave * 16 + pitch and on the block
 * of root string s lying at Voicings[s - 1].
 */
#include "core/view/search_voicings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/note.h"
#include "view_test_support.h"

namespace fretwise {
namespace {

using view_test::Marks;
using view_test::ViewContext;
using Rows = std::vector<std::string>;  // marks of strings 1..N

// Ordered by pitch class, since the sweeps use the index both to select the key text and as its
// pitch number: "G" is at 7 and counts as pitch 7. Another order would break their root fret
// arithmetic.
constexpr const char* kKeys[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};

// The window is centred on the root fret. For C on an E string that is (0 - 4 + 12) % 12 = 8, so a
// half width of 2 gives 6..10. Strict goes by real pitch: fret 8 of string 6 sounds C3 and fret 7
// of string 3 sounds D4, 14 semitones higher, so the 9 is marked there and not on the D5 at fret
// 10 of string 1.
TEST(SearchVoicings, MarksTheChordTonesInsideTheWindowAroundTheRoot) {
  struct Case {
    const char* what;
    const char* key;
    const char* chord;
    const char* tuning;
    // Half width as list text, so that a case can pass "x", which is no number and counts as 0.
    const char* fd;
    bool strict;
    // The block whose marks are compared, counted from 1; it is not part of the selection.
    int rootString;
    Rows marks;
  } const cases[] = {
      {"root fret 8, window 6..10", "C", "maj", "Standard", "2", false, 6,
       {"8:1", "8:5", "9:3", "10:1", "7:3 10:5", "8:1"}},
      {"strict keeps only the octave built on the root", "C", "maj", "Standard", "2", true, 6,
       {"", "", "", "", "7:3 10:5", "8:1"}},
      {"root on the open string, window 0..2", "E", "maj", "Standard", "2", false, 6,
       {"0:1", "0:5", "1:3", "2:1", "2:5", "0:1"}},
      {"root fret 11 ends the window at 11", "B", "maj", "Cello", "2", false, 4,
       {"9:5", "9:1", "11:5", "11:1"}},
      {"a pitch class takes the first interval that has it", "C", "seconds", "Standard", "2", false, 6,
       {"8:1 10:2", "8:5", "7:2 9:3", "10:1", "7:3 10:5", "8:1"}},
      {"strict finds the 9 only a ninth above the root", "C", "seconds", "Standard", "2", true, 6,
       {"", "", "7:9", "", "7:3 10:5", "8:1"}},
      {"an interval that does not parse is never matched", "C", "broken", "Standard", "2", false, 6,
       {"8:1", "8:5", "9:3", "10:1", "7:3 10:5", "8:1"}},
      {"the root string shows only the root", "C", "maj", "Standard", "5", false, 6,
       {"3:5 8:1", "5:3 8:5", "5:1 9:3", "5:5 10:1", "3:1 7:3 10:5", "8:1"}},
      {"an underscore fills the root string's window", "C", "_maj", "Standard", "5", false, 6,
       {"3:5 8:1", "5:3 8:5", "5:1 9:3", "5:5 10:1", "3:1 7:3 10:5", "3:5 8:1"}},
      {"a window of 0 is the root fret alone", "C", "maj", "Standard", "x", false, 6,
       {"8:1", "8:5", "", "", "", "8:1"}},
      {"no first chord note: no root fret, nothing marked", "C", "noroot", "Standard", "2", false, 6,
       {"", "", "", "", "", ""}},
      {"an empty structure marks nothing", "C", "empty", "Standard", "2", false, 6,
       {"", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ViewContext view;
    // The last list stays at "1" although the cases read block 6 or 4: the search fills a block
    // for each string whatever that number is.
    view.Select(c.key, c.chord, c.tuning, c.fd, "1");
    view.ctx.Run.StrictMode = c.strict;
    const auto result = view.Search();
    // ASSERT leaves the test on failure, which keeps the next line from dereferencing an empty
    // optional.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(Marks(*result, c.rootString), c.marks);
  }
}

// Chord notes past octave 9 do not exist, so they mark nothing; with strict,
// strings far above or below the root mark nothing; a string without a note
// marks nothing.
TEST(SearchVoicings, MarksEndWithTheLastOctaveAndTheNotesOfTheStrings) {
  struct Case {
    const char* what;
    bool strict;
    int rootString;
    Rows marks;
  } const cases[] = {
      {"the 9 above C9 is no note", false, 1, {"0:1", "", "0:5 3:b7 5:1 9:3", "0:1 4:3 7:5 10:b7"}},
      {"strict: every other string lies far below the root", true, 1, {"0:1", "", "", ""}},
      {"strict: every other string lies far above the root", true, 4, {"", "", "", "0:1"}},
      {"on a low root the 9 is found", false, 4, {"0:1 2:9 4:3 7:5 10:b7", "", "0:5 3:b7 5:1 7:9 9:3", "0:1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ViewContext view("view_top_octave.ini");
    // A half width of 11 reaches frets 0..11 from any root fret, so a mark absent here is due to
    // the note range, strictness or a string without a note, not to the window.
    view.Select("C", "ninth", "Top", "11", "4");
    view.ctx.Run.StrictMode = c.strict;
    const auto result = view.Search();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(Marks(*result, c.rootString), c.marks);
    // A copy, as the command line keeps it, reads the same.
    const VoicingResult copy = *result;
    EXPECT_EQ(Marks(copy, c.rootString), c.marks);
  }
}

TEST(SearchVoicings, ReadsTheSelectionAndTheDefinitions) {
  ViewContext view;
  view.Select("C", "broken", "Standard", "3", "4");
  const auto result = view.Search();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->KeyText, "C");
  EXPECT_EQ(result->ChordName, "broken");
  EXPECT_EQ(result->StructureText, "1 3 x 5");
  EXPECT_EQ(result->TuningName, "Standard");
  // The text names the strings from the highest number down: E2 is string 6 and E4 is string 1.
  EXPECT_EQ(result->TuningText, "6 E2 A2 D3 G3 B3 E4");
  EXPECT_EQ(result->StringCount(), 6);
  EXPECT_EQ(result->RootStringCount, 4);
  EXPECT_EQ(result->FretHalfWidth, 3);
  // The token "x" keeps its slot as -1, so the 5 stays at index 3 and each chord note below has
  // the same index as its interval. Unused slots are -1 too.
  EXPECT_THAT(result->Intervals, ::testing::ElementsAre(0, 4, -1, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
  // Left by root string 1: C5 is the lowest C on E4 inside frets 0..11.
  EXPECT_THAT(result->ChordNotes, ::testing::ElementsAre(80, 84, -1, 87, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
}

// The half width is capped at 11 and the root string number at the tuning's string count, so "99"
// becomes 11 and 6.
TEST(SearchVoicings, NumbersOfTheSelectionAreHeldInsideTheirRanges) {
  struct Case {
    const char* fd;
    const char* rs;
    int w;
    int r;
  } const cases[] = {
      {"2", "6", 2, 6}, {"x", "x", 0, 0}, {"99", "99", 11, 6}, {"11", "1", 11, 1}, {"0", "0", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fd) + " / " + c.rs);
    ViewContext view;
    view.Select("C", "maj", "Standard", c.fd, c.rs);
    const auto result = view.Search();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->FretHalfWidth, c.w);
    EXPECT_EQ(result->RootStringCount, c.r);
  }
}

// Differs from text that is no number, which still gives a result with 0: a list with nothing
// chosen gives no result at all. Each pass leaves one of the five lists empty.
TEST(SearchVoicings, AnEmptySelectionComputesNothing) {
  const char* const names[] = {"key", "chord", "tuning", "fret window", "root strings"};
  for (int missing = 0; missing < 5; ++missing) {
    SCOPED_TRACE(names[missing]);
    ViewContext view;
    view.Select(missing == 0 ? "" : "C", missing == 1 ? "" : "maj", missing == 2 ? "" : "Standard",
                missing == 3 ? "" : "2", missing == 4 ? "" : "6");
    EXPECT_FALSE(view.Search().has_value());
  }
}

TEST(SearchVoicings, UnknownNamesGiveEmptyDefinitions) {
  ViewContext view;
  view.Select("C", "nosuchchord", "nosuchtuning", "2", "6");
  const auto result = view.Search();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->StructureText, "");
  EXPECT_EQ(result->StringCount(), 0);
  // The 6 asked for is held to the string count, which is 0 for an unknown tuning.
  EXPECT_EQ(result->RootStringCount, 0);
}

// D1 is 1 * 16 + 2 = 18 and A1 is 1 * 16 + 9 = 25.
TEST(SearchVoicings, KeyNotesAreTheChordBuiltOnTheKey) {
  ViewContext view;
  view.Select("D", "broken", "Standard", "2", "6");
  const auto result = view.Search();
  ASSERT_TRUE(result.has_value());
  // D1 F#1: the key's octave, up to the first token that is no interval.
  EXPECT_THAT(result->KeyNotes, ::testing::ElementsAre(18, 22, -1, 25, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
}

// KeyNotes lies low, from D1 for key D, and FinishPlayList lifts it to octave 4. The order written
// in the definition is kept, so "rising" has its E above the G, as E5, where "maj" has E4.
TEST(FinishPlayList, StartsAtOctaveFourAndRisesInWrittenOrder) {
  struct Case {
    const char* chord;
    std::vector<std::string> notes;
  } const cases[] = {
      {"maj", {"C4", "E4", "G4"}},
      {"rising", {"C4", "G4", "E5"}},
      {"ninth", {"C4", "E4", "G4", "Bb4", "D5"}},
      {"broken", {"C4", "E4"}},  // the list ends at the first missing note
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chord);
    ViewContext view;
    view.Select("C", c.chord, "Standard", "2", "6");
    const auto result = view.Search();
    ASSERT_TRUE(result.has_value());
    std::vector<std::string> notes;
    TNote note;
    for (NoteCode code : FinishPlayList(result->KeyNotes)) {
      // A negative code ends the list, so whatever follows it is not compared.
      if (code < 0) break;
      notes.emplace_back(note.NoteName(code));
    }
    EXPECT_EQ(notes, c.notes);
  }
}

// For every key, chord, tuning and window: inside the window every fret of
// a string other than the root string is marked exactly when it sounds a
// chord tone, with the first interval of that pitch class; nothing outside.
TEST(SearchVoicings, EveryMarkIsAChordToneAndNoChordToneInTheWindowIsMissed) {
  const TNote note;
  for (const char* chord : {"maj", "maj7", "seconds", "ninth", "colours", "sixteen"}) {
    for (const char* tuning : {"Standard", "Cello", "Twelve"}) {
      for (const char* fd : {"1", "3", "11"}) {
        for (int k = 0; k < 12; ++k) {
          ViewContext view;
          view.Select(kKeys[k], chord, tuning, fd, "1");
          const auto result = view.Search();
          ASSERT_TRUE(result.has_value());
          const int w = result->FretHalfWidth;
          for (int s = 1; s <= result->StringCount(); ++s) {
            SCOPED_TRACE(std::string(kKeys[k]) + " " + chord + " " + tuning + " W " + fd + " root string " +
                         std::to_string(s));
            // Root fret on string s. % 16 drops the octave and + 12 keeps the difference from
            // going negative: F on a G string gives (5 - 7 + 12) % 12 = 10.
            const int e = (k - result->Fretboard.OpenNote(s) % 16 + 12) % 12;
            for (int t = 1; t <= result->StringCount(); ++t) {
              FretRow row;
              result->Voicings[s - 1].GetRow(t, row);
              for (int f = 0; f < 12; ++f) {
                IntervalCode expected = -1;
                if (t == s) {
                  // None of the chords swept has the leading underscore, so the root string
                  // carries the root at fret e and nothing else.
                  if (f == e) expected = result->Intervals[0];
                } else if (f >= e - w && f <= e + w) {
                  const int pitch = result->Fretboard.NoteAt(t, f) % 16;
                  for (IntervalCode interval : result->Intervals) {
                    if (interval >= 0 && (k + interval) % 12 == pitch) {
                      expected = interval;
                      // The first match in definition order names the mark. In key C a D fits both
                      // 2 and 14 semitones, and "seconds" yields the 2.
                      break;
                    }
                  }
                }
                EXPECT_EQ(note.IntervalName(row[f]), note.IntervalName(expected)) << "string " << t << " fret " << f;
              }
            }
          }
        }
      }
    }
  }
}

// A key one semitone up moves the root one fret up; where neither window is
// cut by the nut or fret 11, every mark moves with it, strict or not.
TEST(SearchVoicings, TransposingTheKeyMovesEveryMarkByTheSameFrets) {
  constexpr int kW = 3;
  for (bool strict : {false, true}) {
    for (const char* chord : {"maj", "seconds", "colours"}) {
      // The last pair is Bb and B, as k + 1 also indexes kKeys.
      for (int k = 0; k + 1 < 12; ++k) {
        ViewContext low, high;
        low.Select(kKeys[k], chord, "Standard", "3", "6");
        high.Select(kKeys[k + 1], chord, "Standard", "3", "6");
        low.ctx.Run.StrictMode = high.ctx.Run.StrictMode = strict;
        const auto a = low.Search();
        const auto b = high.Search();
        ASSERT_TRUE(a && b);
        for (int s = 1; s <= 6; ++s) {
          const int e = (k - a->Fretboard.OpenNote(s) % 16 + 12) % 12;
          // Leaves root frets 3..7. This also drops e = 11, where the higher key's root would wrap
          // round to fret 0.
          if (e - kW < 0 || e + 1 + kW > 11) continue;
          SCOPED_TRACE(std::string(kKeys[k]) + " " + chord + " root string " + std::to_string(s) +
                       (strict ? " strict" : ""));
          for (int t = 1; t <= 6; ++t) {
            FretRow rowA, rowB;
            a->Voicings[s - 1].GetRow(t, rowA);
            b->Voicings[s - 1].GetRow(t, rowB);
            // The highest fret read is 7 + 3 + 1 = 11, the last one in a row.
            for (int f = e - kW; f <= e + kW; ++f) EXPECT_EQ(rowA[f], rowB[f + 1]) << "string " << t << " fret " << f;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace fretwise
