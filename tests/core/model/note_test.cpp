/*
 * Checks the note and interval arithmetic of TNote: text to code and back, transposing, measuring
 * distances, building chord lists and searching them. A note code is octave * 16 + pitch with
 * pitch 0..11, so 0..155 holds gaps, and -1 stands for no note or no interval. Most tests run a
 * table of cases; others walk the whole code range and compare with plain semitone counts. The
 * parsers feed the list builders, whose entries keep the position of their token.
 */
#include "core/model/note.h"

#include <gtest/gtest.h>

#include <string>

namespace fretwise {
namespace {

// Entries not given stay -1, as in a list the code under test has filled. The copy has no bounds
// check, so at most 16 entries may be passed.
NoteList List(std::initializer_list<NoteCode> entries) {
  NoteList list = EmptyList();
  std::copy(entries.begin(), entries.end(), list.begin());
  return list;
}

// Bb3 is 3 * 16 + 10 = 58, and a missing octave means 1, so C is 16. In Ab# the two signs cancel
// to A, 25. C10 parses to 160 although that is past the last valid note, 155; whether a code is
// valid is a separate question for IsValidNote.
TEST(ParseNote, ReadsLetterSignAndOctave) {
  struct Case {
    const char* text;
    NoteCode code;
  } const cases[] = {
      {"C", 16},    {"Bb3", 58},  {"e2", 36},   {"A#2", 42},  {"Bb2", 42},  {"G9", 151}, {"C0", 0},
      {"eb", 19},   {"D#", 19},   {"Ab#", 25},  {"C4x", 64},  {"C10", 160},
      // Refused: no letter, impossible flats and sharps, double signs, an
      // upper-case B as a flat, a sign before the octave, nothing at all.
      {"H", -1},    {"Cb", -1},   {"Fb", -1},   {"E#", -1},   {"B#", -1},   {"e#", -1},  {"C##", -1},
      {"Bbb", -1},  {"BB", -1},   {"C-1", -1},  {"C x", -1},  {"", -1},     {"#C", -1},
  };
  const TNote note;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(note.ParseNote(c.text), c.code);
    EXPECT_EQ(note.IsNote(c.text), c.code >= 0 ? 1 : 0);
  }
}

TEST(ParseNote, ReadsOnlyNineCharacters) {
  const TNote note;
  // The tenth character would have made the octave 1.
  EXPECT_EQ(note.ParseNote("C000000001"), 0);
  EXPECT_EQ(note.ParseNote("C00000001"), 16);
}

// Kept in 16 bits, C4096 would be 65536 and wrap to 0, which is C0; B4095 would be 65531 and turn
// negative. The result has to stay above 155 so that the validity check refuses it.
TEST(ParseNote, HugeOctaveNeverWrapsToAValidNote) {
  const TNote note;
  for (const char* text : {"C4096", "C8192", "D99999999", "B4095"}) {
    SCOPED_TRACE(text);
    const NoteCode code = note.ParseNote(text);
    EXPECT_GT(code, 155);
    EXPECT_EQ(note.IsValidNote(code), 0);
  }
}

// Both parts must be in range: 12 is below 155 but has pitch 12, which does not exist, and 156 is
// the same gap in octave 9.
TEST(NoteName, WritesPitchAndOctaveOfValidCodesOnly) {
  struct Case {
    NoteCode code;
    const char* name;
  } const cases[] = {
      {58, "Bb3"}, {0, "C0"}, {49, "C#3"}, {155, "B9"}, {156, "??"}, {160, "??"}, {-1, "??"}, {12, "??"},
  };
  TNote note;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(note.NoteName(c.code), c.name);
  }
}

TEST(NoteName, InvalidCodeLeavesThePreviousName) {
  TNote note;
  const std::string_view name = note.NoteName(58);
  EXPECT_EQ(note.NoteName(156), "??");
  // The view from the first call still reads Bb3, so a refused code must not touch the text behind
  // it.
  EXPECT_EQ(name, "Bb3");
}

TEST(NoteName, ReadsBackThroughParseNoteForEveryValidCode) {
  TNote note;
  for (int code = 0; code <= 155; ++code) {
    if (!note.IsValidNote(static_cast<NoteCode>(code))) continue;
    const std::string name(note.NoteName(static_cast<NoteCode>(code)));
    EXPECT_EQ(note.ParseNote(name), code) << name;
  }
}

// Intervals 0..22 are accepted. With carry, C1 + 22 goes up one octave and ten semitones to 2 * 16
// + 10 = 42, and a result above B9 is -1. Without carry only the pitch turns, so the octave cannot
// overflow. An invalid note is refused even for interval 0.
TEST(Transpose, MovesPitchAndOctaveAsCarryAsks) {
  struct Case {
    NoteCode note;
    IntervalCode interval;
    bool carry;
    NoteCode result;
  } const cases[] = {
      {27, 1, true, 32},     // B1 + 1 = C2
      {27, 1, false, 16},    // without carry the octave stays: C1
      {16, 22, true, 42},    // C1 + #13 = Bb2
      {16, 12, false, 16},   // an octave without carry is the same note
      {153, 3, false, 144},  // A9 + 3 wraps to C9
      {155, 1, true, -1},    // past B9
      {144, 12, true, -1},
      {16, 23, true, -1},
      {16, -1, true, -1},
      {156, 0, true, -1},
      {-1, 0, false, -1},
  };
  const TNote note;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.note << " + " << c.interval << (c.carry ? " carry" : ""));
    EXPECT_EQ(note.Transpose(c.note, c.interval, c.carry), c.result);
  }
}

TEST(Transpose, WithCarryIsTheRealNoteThatManySemitonesUp) {
  const TNote note;
  for (int code = 0; code <= 155; ++code) {
    const auto n = static_cast<NoteCode>(code);
    if (!note.IsValidNote(n)) continue;
    // Semitones counted from C0 without the gaps in the codes: 27 (B1) is 12 + 11 = 23, and one
    // more is 24, which is C2, code 32.
    const int pitch = (code / 16) * 12 + code % 16;
    for (IntervalCode i = 0; i <= 22; ++i) {
      const NoteCode up = note.Transpose(n, i, true);
      const NoteCode across = note.Transpose(n, i, false);
      EXPECT_EQ(across / 16, code / 16);
      EXPECT_EQ(across % 16, (code % 16 + i) % 12);
      // 119 is B9, the highest note there is.
      if (pitch + i > 9 * 12 + 11) {
        EXPECT_EQ(up, -1);
      } else {
        EXPECT_EQ((up / 16) * 12 + up % 16, pitch + i) << code << " + " << i;
      }
    }
  }
}

// Degrees run from 1 to 13, and text after the number is ignored, as in 5x. When both marks are
// given the sharp must come first: #b5 is read, b#5 is refused.
TEST(ParseInterval, ReadsDegreesWithFlatAndSharpMarks) {
  struct Case {
    const char* text;
    IntervalCode code;
  } const cases[] = {
      {"1", 0},    {"b9", 13},  {"#11", 18}, {"13", 21}, {"8", 12},    {"10", 16},  {"12", 19},
      {"#4", 6},   {"b5", 6},   {"b6", 8},   {"#5", 8},  {"#13", 22},  {"b13", 20}, {"5x", 7},
      // Both marks: the flat column, but #b11 is 18 and 1, 4, 8, 10 have none.
      {"#b5", 6},  {"#b11", 18}, {"#b4", -1}, {"#b10", -1},
      {"b4", -1},  {"#1", -1},  {"14", -1},  {"0", -1},  {"", -1},     {"x", -1},   {"B5", -1},
      {"b#5", -1}, {"b", -1},   {"99999", -1},
  };
  const TNote note;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(note.ParseInterval(c.text), c.code);
  }
}

// Names do not always read back to the same code: 12 is named 1, which reads as 0, and 20 is named
// #5, which reads as 8. Hence the comparison modulo 12.
TEST(IntervalName, OneNameForEachCodeThatReadsBackToItsPitchClass) {
  const TNote note;
  EXPECT_EQ(note.IntervalName(6), "b5");
  EXPECT_EQ(note.IntervalName(12), "1");
  EXPECT_EQ(note.IntervalName(20), "#5");
  EXPECT_EQ(note.IntervalName(22), "#13");
  EXPECT_EQ(note.IntervalName(-1), "");
  EXPECT_EQ(note.IntervalName(23), "");
  for (IntervalCode code = 0; code <= 22; ++code) {
    EXPECT_EQ(note.ParseInterval(note.IntervalName(code)) % 12, code % 12) << code;
  }
}

// A distance above 22 loses octaves until it is an interval that has a name: 28 becomes 16, while
// 22 stays. An upper note that lies below the lower one is first raised by octaves.
TEST(IntervalDistance, MeasuresUpwardAndFoldsCompoundIntervals) {
  struct Case {
    NoteCode lower, upper;
    IntervalCode distance;
  } const cases[] = {
      {32, 68, 16},   // C2 to E4: 28 semitones less an octave
      {36, 32, 8},    // E2 to C2: C2 is raised to C3
      {146, 0, 0},    // D9 to C0: C cannot rise above octave 9
      {48, 48, 0},    // unison
      {32, 48, 12},   // an octave stays 12
      {16, 42, 22},   // C1 to Bb2
      {16, 43, 11},   // C1 to B2: 23 folds to 11
      {-1, 16, -1},   // no note
      {16, 156, -1},
  };
  const TNote note;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lower << " to " << c.upper);
    EXPECT_EQ(note.IntervalDistance(c.lower, c.upper), c.distance);
  }
}

// A token that cannot be read, or whose note would lie above B9, leaves -1 in its own place, so
// later tokens keep their index. Separators in a row, or at either end, make no entry.
TEST(ChordNotes, BuildsOneEntryPerTokenFromTheRoot) {
  struct Case {
    NoteCode root;
    std::string text;
    NoteList notes;
  } const cases[] = {
      {16, "1 3 5 b7 9", List({16, 20, 23, 26, 34})},
      {16, "1,3.5|b7\t9", List({16, 20, 23, 26, 34})},
      {16, " ,1  3 , ", List({16, 20})},
      {16, "1 3 x 5", List({16, 20, -1, 23})},
      {155, "1 3", List({155, -1})},  // a third above B9 does not exist
      {16, "", List({})},
      {16, " .,|\t", List({})},
      {-1, "1 3", List({-1, -1})},
      // Only 79 characters are read: the 3 at index 78 counts, at 79 it does not.
      {16, "1" + std::string(77, ' ') + "3", List({16, 20})},
      {16, "1" + std::string(78, ' ') + "3", List({16})},
  };
  const TNote note;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    NoteList list = List({1, 2, 3});  // stale entries must go
    note.ChordNotes(c.root, c.text, list);
    EXPECT_EQ(list, c.notes);
  }
}

TEST(ChordNotes, SeventeenTokensFillSixteenEntries) {
  const std::string text = "1 2 3 4 5 6 7 8 9 10 11 12 13 b2 b3 b5 b6";
  const TNote note;
  // Both lists start as zeros, and 0 is a real value (C0, or the unison), so an entry left
  // unwritten would be noticed. The seventeenth token, b6, finds no room and is dropped; the last
  // entry is the 6 of b5.
  NoteList notes{};
  note.ChordNotes(16, text, notes);
  IntervalList intervals{};
  note.ParseIntervalList(text, intervals);
  EXPECT_EQ(intervals, (IntervalList{0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 1, 3, 6}));
  for (int i = 0; i < kListSize; ++i) EXPECT_EQ(notes[i], note.Transpose(16, intervals[i], true)) << i;
}

TEST(ParseIntervalList, KeepsPositionsOfBadTokens) {
  const TNote note;
  IntervalList list{};
  note.ParseIntervalList("1 b3 x #5 b4", list);
  // The five tokens are followed by -1 up to the end, so the zeros the list started with must be
  // overwritten as well.
  EXPECT_EQ(list, List({0, 3, -1, 8, -1}));
}

// A loose search compares pitches only: 52 and 20 both leave 4 modulo 16, so E3 is found at E1. A
// strict one compares whole codes. An entry of -1 does not end the search, and looking for -1
// itself must give -1 rather than the index of the first unused entry.
TEST(FindNote, FindsFirstMatchingPitchClassOrExactNote) {
  struct Case {
    const char* name;
    NoteCode note;
    NoteList list;
    bool strict;
    int index;
  } const cases[] = {
      {"E3 among C1 E1 G1", 52, List({16, 20, 23}), false, 1},
      {"E3 strictly among C1 E1 G1", 52, List({16, 20, 23}), true, -1},
      {"E1 strictly", 20, List({16, 20, 23}), true, 1},
      {"lowest index of a shared pitch class", 48, List({32, 20, 16}), false, 0},
      {"past a hole left by a bad token", 23, List({16, 20, -1, 23}), false, 3},
      {"past a hole, strictly", 23, List({16, 20, -1, 23}), true, 3},
      {"C0 is a note", 0, List({0, 20}), true, 0},
      {"past C0", 20, List({0, 20}), true, 1},
      {"in the last entry", 27, [] { NoteList l = EmptyList(); l[15] = 27; return l; }(), true, 15},
      {"no note", -1, List({16, 20}), false, -1},
      {"empty list", 16, List({}), false, -1},
  };
  const TNote note;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(note.FindNote(c.note, c.list, c.strict), c.index);
  }
}

// Built from a code, the object writes the name itself; built from text, it keeps the spelling it
// was given, so e2 stays in lower case.
TEST(TNoteObject, HoldsAValidNoteOrNothing) {
  const TNote empty;
  EXPECT_EQ(empty.Code(), -1);
  EXPECT_EQ(empty.Text(), "");

  const TNote fromCode(static_cast<NoteCode>(58));
  EXPECT_EQ(fromCode.Code(), 58);
  EXPECT_EQ(fromCode.Text(), "Bb3");

  const TNote fromText(std::string_view("e2"));
  EXPECT_EQ(fromText.Code(), 36);
  EXPECT_EQ(fromText.Text(), "e2");

  EXPECT_EQ(TNote(static_cast<NoteCode>(156)).Code(), -1);
  EXPECT_EQ(TNote(std::string_view("H")).Text(), "");
}

// SetText is stricter than ParseNote: C10 parses to 160 there but is refused here, because the
// object holds only valid notes. Code and text change together or not at all.
TEST(TNoteObject, FailedSetterLeavesTheObjectUnchanged) {
  TNote note(static_cast<NoteCode>(36));
  for (const char* text : {"H", "C10", "C4      x"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(note.SetText(text), 0);
  }
  EXPECT_EQ(note.SetCode(160), 0);
  EXPECT_EQ(note.Code(), 36);
  EXPECT_EQ(note.Text(), "E2");
  EXPECT_EQ(note.SetText("g#4"), 1);
  EXPECT_EQ(note.Code(), 72);
  EXPECT_EQ(note.Text(), "g#4");
}

}  // namespace
}  // namespace fretwise
