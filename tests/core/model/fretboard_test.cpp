#include "core/model/fretboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/note.h"

namespace fretwise {
namespace {

// Open notes of strings 1..Strings().
std::vector<NoteCode> OpenNotes(const TFretboard& board) {
  std::vector<NoteCode> notes;
  for (int s = 1; s <= board.Strings(); ++s) notes.push_back(board.OpenNote(s));
  return notes;
}

TEST(TFretboard, ReadsCountThenNotesFromTheHighestStringNumberDown) {
  struct Case {
    std::string text;
    std::vector<NoteCode> strings;  // string 1 first
  } const cases[] = {
      {"6 E2 A2 D3 G3 B3 E4", {68, 59, 55, 50, 41, 36}},
      {"6,E2|A2.D3 G3,B3 E4", {68, 59, 55, 50, 41, 36}},
      {"6 E2 A2", {-1, -1, -1, -1, 41, 36}},           // too few notes
      {"6 E2 X A2 D3 G3 B3", {59, 55, 50, 41, -1, 36}},  // a bad note uses up its string
      {"4 G C E A", {25, 20, 16, 23}},                  // no octave digit: octave 1
      {"4 G C E A B", {25, 20, 16, 23}},                // surplus notes are ignored
      {"6", {-1, -1, -1, -1, -1, -1}},
      {"", {}},
      {"x E2", {}},
      {"0 E2", {}},
      // Above 12 strings the twelve last notes are kept, string 1 still last.
      {"13 C1 C2 D2 E2 F2 G2 A2 B2 C3 D3 E3 F3 G3",
       {55, 53, 52, 50, 48, 43, 41, 39, 37, 36, 34, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TFretboard board(c.text);
    EXPECT_EQ(OpenNotes(board), c.strings);
  }
}

TEST(TFretboard, ReadsOnlySeventyNineCharacters) {
  // The note of string 1 starts at index 79: cut off. One place earlier it
  // loses its octave digit; two places earlier it is read whole.
  const std::string spaces(75, ' ');
  EXPECT_EQ(OpenNotes(TFretboard("2 E2" + spaces + "A2")), (std::vector<NoteCode>{-1, 36}));
  EXPECT_EQ(OpenNotes(TFretboard("2 E2" + spaces.substr(1) + "A2")), (std::vector<NoteCode>{25, 36}));
  EXPECT_EQ(OpenNotes(TFretboard("2 E2" + spaces.substr(2) + "A2")), (std::vector<NoteCode>{41, 36}));
}

TEST(TFretboard, DefaultHasNoStrings) {
  const TFretboard board;
  EXPECT_EQ(board.Strings(), 0);
  EXPECT_EQ(board.OpenNote(1), -1);
  EXPECT_EQ(board.NoteAt(1, 0), -1);
  EXPECT_EQ(board.FretOf(1, 16), -1);
}

TEST(TFretboard, AnswersFretsAndNotesOnOneString) {
  const TFretboard board("2 E2 B9");  // string 2 = E2, string 1 = B9
  struct Case {
    int string;
    NoteCode note;
    int fret;
  } const fretOf[] = {
      {2, 0, 8}, {2, 16, 8}, {2, 48, 8}, {2, 144, 8},  // any C
      {2, 36, 0}, {2, 84, 0}, {2, 43, 7},
      {2, -1, -1}, {2, 28, -1},  // no note, pitch class 12
      {0, 16, -1}, {3, 16, -1},  // no such string
  };
  for (const Case& c : fretOf) {
    SCOPED_TRACE(testing::Message() << "FretOf string " << c.string << " note " << c.note);
    EXPECT_EQ(board.FretOf(c.string, c.note), c.fret);
  }
  struct At {
    int string, fret;
    NoteCode note;
  } const noteAt[] = {
      {2, 0, 36}, {2, 8, 48}, {2, 12, 52}, {2, -1, -1},
      {1, 1, 160},  // past B9 is not capped: no valid note
      {3, 0, -1}, {0, 0, -1},
  };
  for (const At& c : noteAt) {
    SCOPED_TRACE(testing::Message() << "NoteAt string " << c.string << " fret " << c.fret);
    EXPECT_EQ(board.NoteAt(c.string, c.fret), c.note);
  }
}

TEST(TFretboard, EveryPitchIsFoundAtItsFretOnEveryString) {
  TNote note;
  for (const char* text : {"6 E2 A2 D3 G3 B3 E4", "12 E2 E3 A2 A3 D3 D4 G3 G4 B3 B3 E4 E4", "4 G C E A", "5 B0 E1 A1 D2 G2"}) {
    SCOPED_TRACE(text);
    const TFretboard board(text);
    for (int s = 1; s <= board.Strings(); ++s) {
      for (int code = 0; code <= 155; ++code) {
        const auto n = static_cast<NoteCode>(code);
        if (!note.IsValidNote(n)) continue;
        const int fret = board.FretOf(s, n);
        ASSERT_GE(fret, 0);
        ASSERT_LE(fret, 11);
        EXPECT_EQ(board.NoteAt(s, fret) % 16, code % 16) << "string " << s << " note " << code;
      }
      // Each fret is one semitone above the last, and back again through FretOf.
      for (int f = 0; f < 24; ++f) {
        EXPECT_EQ(board.NoteAt(s, f + 1), note.Transpose(board.NoteAt(s, f), 1, true));
        EXPECT_EQ(board.FretOf(s, board.NoteAt(s, f)), f % 12);
      }
    }
  }
}

}  // namespace
}  // namespace fretwise
