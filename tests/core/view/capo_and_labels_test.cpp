#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/model/fretboard.h"
#include "core/spelling/key_list.h"
#include "core/spelling/spelling.h"
#include "core/view/search_voicings.h"
#include "core/view/voicing_table.h"
#include "core/view/view_test_support.h"

namespace fretwise {
namespace {

using view_test::Marks;
using view_test::ViewContext;

std::optional<VoicingResult> Search(ViewContext& v, int capo, NoteSpelling spelling = NoteSpelling::Classic) {
  v.ctx.Settings.Capo = static_cast<std::int16_t>(capo);
  v.ctx.Settings.Spelling = spelling;
  return v.Search();
}

TEST(StringLabels, ShowTheOpenNotesAsTheTuningWritesThem) {
  ViewContext v("spelling_key_lines.ini");
  v.Select("C", "maj", "Half Step Down", "2", "6");
  for (const NoteSpelling spelling : {NoteSpelling::Classic, NoteSpelling::Sharps, NoteSpelling::Key}) {
    const auto result = Search(v, 0, spelling);
    ASSERT_TRUE(result);
    EXPECT_EQ(BlockTitle(*result, 6), "Root/bass note on string 6 (Eb2)");
    // Eight characters reach just to the colon; what follows it depends on the marks of the row.
    EXPECT_EQ(RowLabel(*result, 6, 1).substr(0, 8), "[ 1]Eb4:");
    EXPECT_EQ(RowLabel(*result, 6, 3).substr(0, 8), "[ 3]Gb3:");
    EXPECT_EQ(RowLabel(*result, 6, 5).substr(0, 8), "[ 5]Ab2:");
  }

  // Lower-case letters and notes without an octave digit, as the parser reads them.
  const TFretboard written("4 g c# eb a");
  EXPECT_EQ(OpenNoteName(written, 4, NoteSpelling::Flats), "G1");
  EXPECT_EQ(OpenNoteName(written, 3, NoteSpelling::Flats), "C#1");
  EXPECT_EQ(OpenNoteName(written, 2, NoteSpelling::Sharps), "Eb1");
  EXPECT_EQ(OpenNoteName(TFretboard("6 E2 X"), 5, NoteSpelling::Key), "??");
}

TEST(Capo, TuningLineNamesTheCapoAndTheRaisedNotes) {
  struct Case {
    const char* tuning;
    int capo;
    NoteSpelling spelling;
    const char* line;
  } const cases[] = {
      {"Standard", 0, NoteSpelling::Key, "Tuning = Standard (E2 A2 D3 G3 B3 E4)"},
      {"Standard", 2, NoteSpelling::Classic, "Tuning = Standard, capo 2 (F#2 B2 E3 A3 C#4 F#4)"},
      {"Standard", 2, NoteSpelling::Key, "Tuning = Standard, capo 2 (F#2 B2 E3 A3 C#4 F#4)"},
      {"Standard", 2, NoteSpelling::Flats, "Tuning = Standard, capo 2 (Gb2 B2 E3 A3 Db4 Gb4)"},
      {"Standard", 11, NoteSpelling::Classic, "Tuning = Standard, capo 11 (D#3 G#3 C#4 F#4 Bb4 D#5)"},
      {"Half Step Down", 0, NoteSpelling::Classic, "Tuning = Half Step Down (Eb2 Ab2 Db3 Gb3 Bb3 Eb4)"},
      {"Half Step Down", 1, NoteSpelling::Key, "Tuning = Half Step Down, capo 1 (E2 A2 D3 G3 B3 E4)"},
      {"Half Step Down", 3, NoteSpelling::Key, "Tuning = Half Step Down, capo 3 (Gb2 B2 E3 A3 Db4 Gb4)"},
  };
  // Standard with capo 2 and Half Step Down with capo 3 sound the same, yet Key spelling writes
  // F#2 for the one and Gb2 for the other, whose tuning is written in flats. Octaves change at C:
  // E2 raised by 11 is D#3.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tuning) + " capo " + std::to_string(c.capo));
    ViewContext v("spelling_key_lines.ini");
    v.Select("C", "maj", c.tuning, "2", "6");
    const auto result = Search(v, c.capo, c.spelling);
    ASSERT_TRUE(result);
    EXPECT_EQ(HeaderLines(*result, false)[3], c.line);
  }
  ViewContext v("spelling_key_lines.ini");
  v.Select("C", "maj", "Standard", "2", "6");
  const auto raised = Search(v, 2);
  EXPECT_EQ(BlockTitle(*raised, 6), "Root/bass note on string 6 (F#2)");
  EXPECT_EQ(RowLabel(*raised, 6, 2).substr(0, 7), "[ 2]C#4");
}

// Each mark as fret -> name, for one string of one block.
std::map<int, std::string> MarksOf(const VoicingResult& result, int s, int t) {
  // An empty cell means no mark, so frets without one are left out and two rows compare by their
  // marks alone.
  std::map<int, std::string> marks;
  const auto cells = RowCells(result, s, t);
  for (int f = 0; f < kFrets; ++f) {
    if (!cells[f].empty()) marks[f] = cells[f];
  }
  return marks;
}

// Wherever the fret window fits on the board with and without the capo, a
// capo at fret 2 moves every mark two frets toward the nut and keeps its
// interval.
TEST(Capo, MovesEveryMarkTowardTheNutKeepingItsInterval) {
  constexpr int kCapo = 2;
  constexpr int kWindow = 2;
  int blocksCompared = 0;
  for (const std::string_view key : KeyNames(NoteSpelling::Classic)) {
    for (const char* chord : {"maj7", "m", "7#9", "13"}) {
      SCOPED_TRACE(std::string(key) + " " + chord);
      ViewContext v("spelling_key_lines.ini");
      v.Select(key, chord, "Standard", std::to_string(kWindow), "6");
      const auto open = Search(v, 0);
      const auto capo = Search(v, kCapo);
      ASSERT_TRUE(open && capo);
      for (int s = 6; s >= 1; --s) {
        const auto root = MarksOf(*open, s, s);
        const auto first = std::find_if(root.begin(), root.end(), [](const auto& m) { return m.second == "1"; });
        ASSERT_NE(first, root.end());
        // Skips blocks whose window is cut off by the capo or the end of the board, where the two
        // searches can differ. A root at fret 4 is compared, as its window 2 to 6 becomes 0 to 4;
        // a root at fret 3 would reach fret 1, behind the capo.
        if (first->first - kWindow < kCapo || first->first + kWindow > kFrets - 1) continue;
        ++blocksCompared;
        for (int t = 1; t <= 6; ++t) {
          std::map<int, std::string> moved;
          for (const auto& [f, name] : MarksOf(*open, s, t)) moved[f - kCapo] = name;
          EXPECT_EQ(MarksOf(*capo, s, t), moved) << "root string " << s << ", string " << t;
        }
      }
    }
  }
  // Fails if the skip above left nothing to compare.
  EXPECT_GT(blocksCompared, 0);
}

TEST(PlayListNames, AreSpelledAsTheChordTonesWithTheOctaveOfTheirLetter) {
  ViewContext v("spelling_key_lines.ini");
  v.Select("C#", "maj7", "Standard", "2", "1");
  auto result = Search(v, 0, NoteSpelling::Key);
  ASSERT_TRUE(result);
  // The octave number goes with the letter: B#4 is the same pitch as C5, which is how Classic
  // writes it.
  EXPECT_EQ(PlayListNames(*result, FinishPlayList(result->KeyNotes)),
            (std::vector<std::string>{"C#4", "E#4", "G#4", "B#4"}));
  result = Search(v, 0, NoteSpelling::Classic);
  EXPECT_EQ(PlayListNames(*result, FinishPlayList(result->KeyNotes)), (std::vector<std::string>{"C#4", "F4", "G#4", "C5"}));
}

// Structures that do not start at the root: each root string's pass starts
// from the one before, so the chord notes drift from the key; what sounds and
// is named stays the chord built on the key.
TEST(PlayListNames, NameTheKeysChordWhenTheFirstIntervalIsNotTheRoot) {
  struct Case {
    const char* key;
    const char* chord;
    const char* tuning;
    const char* fd;
    const char* rs;
    NoteSpelling spelling;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"F#", "minv", "Drop D", "11", "2", NoteSpelling::Classic, {"C#4", "F#4", "A4"}},
      {"F", "minv", "Half Step Down", "11", "6", NoteSpelling::Classic, {"C4", "F4", "G#4"}},
      {"F", "minv", "Half Step Down", "11", "6", NoteSpelling::Key, {"C4", "F4", "Ab4"}},
      {"D", "rootless7", "Standard", "4", "6", NoteSpelling::Key, {"F#4", "A4", "C5"}},
      {"Bb", "rootless7", "Drop D", "11", "6", NoteSpelling::Flats, {"D4", "F4", "Ab4"}},
  };
  for (const Case& c : cases) {
    ViewContext v("play_list_first_interval_not_root.ini");
    v.Select(c.key, c.chord, c.tuning, c.fd, c.rs);
    const auto result = Search(v, 0, c.spelling);
    ASSERT_TRUE(result) << c.key << ' ' << c.chord;
    EXPECT_EQ(PlayListNames(*result, FinishPlayList(result->KeyNotes)), c.names)
        << c.key << ' ' << c.chord << " on " << c.tuning;
  }
}

}  // namespace
}  // namespace fretwise
