#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context.h"
#include "core/model/note.h"
#include "core/model/tokens.h"
#include "core/settings/remembered_selection.h"
#include "core/settings/text_capacities.h"
#include "core/spelling/key_list.h"
#include "core/spelling/spelling.h"
#include "core/view/search_voicings.h"
#include "core/view/voicing_table.h"
#include "core/view/view_test_support.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise {
namespace {

using view_test::ViewContext;

// Each must exist in the Chords section, since the test of all spellings also reads its definition
// there.
constexpr const char* kChords[] = {"maj7", "m", "dim7", "7#9", "m7b5", "13"};

// The third header line of key and chord on the standard tuning.
std::string KeyLine(NoteSpelling spelling, std::string_view key, std::string_view chord) {
  ViewContext v("spelling_key_lines.ini");
  v.ctx.Settings.Spelling = spelling;
  v.Select(key, chord, "Standard", "2", "1");
  const auto result = v.Search();
  return result ? HeaderLines(*result, false)[2] : std::string("(nothing)");
}

// The names of a key line after "For key K: ".
std::vector<std::string> Names(const std::string& line) {
  // "For key C: C E G B " is cut after the colon and blank, which leaves "C E G B ".
  const std::string list = line.substr(line.find(": ") + 2);
  std::vector<std::string> names;
  for (const std::string_view token : SplitTokens(list)) names.emplace_back(token);
  return names;
}

// The pitch class a spelled name stands for: its letter moved by its signs.
int PitchOf(const std::string& name) {
  // Indexed from A, so A is 9, B is 11 and C is 0.
  static constexpr int kLetterPitch[] = {9, 11, 0, 2, 4, 5, 7};
  int pitch = kLetterPitch[name[0] - 'A'];
  // Any sign but # lowers: F## gives 5 + 2 = 7, Cb gives 0 - 1 = -1.
  for (std::size_t i = 1; i < name.size(); ++i) pitch += name[i] == '#' ? 1 : -1;
  // In C++ -1 % 12 is -1, so 12 is added and the remainder taken again, which gives 11 for Cb.
  return (pitch % 12 + 12) % 12;
}

// Classic gives each pitch class one fixed name whatever the chord: the major 7th of F# is F, and
// the only flat is Bb. The table runs six chords through all twelve keys.
TEST(KeyLines, ClassicSpellingIsTodaysOutputForEveryKey) {
  // Captured from the program before spellings existed.
  struct Case {
    const char* chord;
    const char* key;
    // The blank after the last name is part of the output and is compared too.
    const char* line;
  } const cases[] = {
      {"maj7", "C", "For key C: C E G B "},
      {"maj7", "C#", "For key C#: C# F G# C "},
      {"maj7", "D", "For key D: D F# A C# "},
      {"maj7", "D#", "For key D#: D# G Bb D "},
      {"maj7", "E", "For key E: E G# B D# "},
      {"maj7", "F", "For key F: F A C E "},
      {"maj7", "F#", "For key F#: F# Bb C# F "},
      {"maj7", "G", "For key G: G B D F# "},
      {"maj7", "G#", "For key G#: G# C D# G "},
      {"maj7", "A", "For key A: A C# E G# "},
      {"maj7", "Bb", "For key Bb: Bb D F A "},
      {"maj7", "B", "For key B: B D# F# Bb "},
      {"m", "C", "For key C: C D# G "},
      {"m", "C#", "For key C#: C# E G# "},
      {"m", "D", "For key D: D F A "},
      {"m", "D#", "For key D#: D# F# Bb "},
      {"m", "E", "For key E: E G B "},
      {"m", "F", "For key F: F G# C "},
      {"m", "F#", "For key F#: F# A C# "},
      {"m", "G", "For key G: G Bb D "},
      {"m", "G#", "For key G#: G# B D# "},
      {"m", "A", "For key A: A C E "},
      {"m", "Bb", "For key Bb: Bb C# F "},
      {"m", "B", "For key B: B D F# "},
      {"dim7", "C", "For key C: C D# F# A "},
      {"dim7", "C#", "For key C#: C# E G Bb "},
      {"dim7", "D", "For key D: D F G# B "},
      {"dim7", "D#", "For key D#: D# F# A C "},
      {"dim7", "E", "For key E: E G Bb C# "},
      {"dim7", "F", "For key F: F G# B D "},
      {"dim7", "F#", "For key F#: F# A C D# "},
      {"dim7", "G", "For key G: G Bb C# E "},
      {"dim7", "G#", "For key G#: G# B D F "},
      {"dim7", "A", "For key A: A C D# F# "},
      {"dim7", "Bb", "For key Bb: Bb C# E G "},
      {"dim7", "B", "For key B: B D F G# "},
      {"7#9", "C", "For key C: C E G Bb D# "},
      {"7#9", "C#", "For key C#: C# F G# B E "},
      {"7#9", "D", "For key D: D F# A C F "},
      {"7#9", "D#", "For key D#: D# G Bb C# F# "},
      {"7#9", "E", "For key E: E G# B D G "},
      {"7#9", "F", "For key F: F A C D# G# "},
      {"7#9", "F#", "For key F#: F# Bb C# E A "},
      {"7#9", "G", "For key G: G B D F Bb "},
      {"7#9", "G#", "For key G#: G# C D# F# B "},
      {"7#9", "A", "For key A: A C# E G C "},
      {"7#9", "Bb", "For key Bb: Bb D F G# C# "},
      {"7#9", "B", "For key B: B D# F# A D "},
      {"m7b5", "C", "For key C: C D# F# Bb "},
      {"m7b5", "C#", "For key C#: C# E G B "},
      {"m7b5", "D", "For key D: D F G# C "},
      {"m7b5", "D#", "For key D#: D# F# A C# "},
      {"m7b5", "E", "For key E: E G Bb D "},
      {"m7b5", "F", "For key F: F G# B D# "},
      {"m7b5", "F#", "For key F#: F# A C E "},
      {"m7b5", "G", "For key G: G Bb C# F "},
      {"m7b5", "G#", "For key G#: G# B D F# "},
      {"m7b5", "A", "For key A: A C D# G "},
      {"m7b5", "Bb", "For key Bb: Bb C# E G# "},
      {"m7b5", "B", "For key B: B D F A "},
      {"13", "C", "For key C: C E G Bb D F A "},
      {"13", "C#", "For key C#: C# F G# B D# F# Bb "},
      {"13", "D", "For key D: D F# A C E G B "},
      {"13", "D#", "For key D#: D# G Bb C# F G# C "},
      {"13", "E", "For key E: E G# B D F# A C# "},
      {"13", "F", "For key F: F A C D# G Bb D "},
      {"13", "F#", "For key F#: F# Bb C# E G# B D# "},
      {"13", "G", "For key G: G B D F A C E "},
      {"13", "G#", "For key G#: G# C D# F# Bb C# F "},
      {"13", "A", "For key A: A C# E G B D F# "},
      {"13", "Bb", "For key Bb: Bb D F G# C D# G "},
      {"13", "B", "For key B: B D# F# A C# E G# "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.chord);
    EXPECT_EQ(KeyLine(NoteSpelling::Classic, c.key, c.chord), c.line);
  }
}

// Each tone takes the letter its degree calls for, then as many signs as reach the pitch. In Gb
// m7b5 the b3 must be a B; the pitch is 6 + 3 = 9 and B is 11, so two flats make Bbb. The dim7
// chord on C ends on A, the letter of a 6th, not on Bbb.
TEST(KeyLines, KeySpellingNamesEachToneByTheDegreeOfItsInterval) {
  struct Case {
    const char* chord;
    const char* key;
    const char* line;
  } const cases[] = {
      {"m", "Bb", "For key Bb: Bb Db F "},
      {"maj7", "F#", "For key F#: F# A# C# E# "},
      {"maj7", "Db", "For key Db: Db F Ab C "},
      {"dim7", "C", "For key C: C Eb Gb A "},
      {"dim7", "C#", "For key C#: C# E G A# "},
      {"m7b5", "Gb", "For key Gb: Gb Bbb Dbb Fb "},
      {"m7b5", "A#", "For key A#: A# C# E G# "},
      {"7#9", "C", "For key C: C E G Bb D# "},
      {"7#9", "D#", "For key D#: D# F## A# C# E## "},
      {"13", "Ab", "For key Ab: Ab C Eb Gb Bb Db F "},
      {"13", "B", "For key B: B D# F# A C# E G# "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.chord);
    EXPECT_EQ(KeyLine(NoteSpelling::Key, c.key, c.chord), c.line);
  }
}

// Every key of each spelling's list, every chord: the names sound the
// classic pitches; sharps and flats use only their sign; key spelling gives
// degree d the letter d - 1 steps above the key's.
TEST(KeyLines, EverySpellingNamesTheSamePitchesInItsOwnWay) {
  const TNote notes;
  const std::string letters = "CDEFGAB";
  for (const NoteSpelling spelling : {NoteSpelling::Sharps, NoteSpelling::Flats, NoteSpelling::Key}) {
    // Each spelling runs over its own keys: 12 for sharps, 12 for flats and 17 for key, times six
    // chords, makes 246 cases.
    for (const std::string_view key : KeyNames(spelling)) {
      for (const char* chord : kChords) {
        SCOPED_TRACE(std::string(SpellingName(spelling)) + " " + std::string(key) + " " + chord);
        // Classic is asked for keys outside its own list too, such as Gb, and supplies the
        // reference pitches.
        const std::vector<std::string> classic = Names(KeyLine(NoteSpelling::Classic, key, chord));
        const std::vector<std::string> spelled = Names(KeyLine(spelling, key, chord));
        ASSERT_EQ(spelled.size(), classic.size());
        const std::string definition =
            ViewContext("spelling_key_lines.ini").ctx.Profile.GetString("Chords", chord, "", kDefinitionCapacity);
        // The tokens stand in the same order as the names in the key line, so token i gives the
        // degree of name i.
        const auto degrees = SplitTokens(definition);
        for (std::size_t i = 0; i < spelled.size(); ++i) {
          // The remainder by 16 drops the octave from a note code and leaves the pitch class.
          EXPECT_EQ(PitchOf(spelled[i]), notes.ParseNote(classic[i]) % 16) << spelled[i];
          if (spelling == NoteSpelling::Sharps) {
            // Looks for the small b of a flat; the note name B is a capital and does not count.
            EXPECT_EQ(spelled[i].find('b'), std::string::npos) << spelled[i];
          } else if (spelling == NoteSpelling::Flats) {
            EXPECT_EQ(spelled[i].find('#'), std::string::npos) << spelled[i];
          } else {
            // For key D# and a 9th, D is at 1, and (1 + 9 - 1) % 7 = 2 is E, as in E## for the #9.
            const std::size_t expected = (letters.find(key[0]) + IntervalDegree(degrees[i]) - 1) % 7;
            EXPECT_EQ(spelled[i][0], letters[expected]) << spelled[i];
            EXPECT_LE(spelled[i].size(), 3u) << spelled[i];
          }
        }
      }
    }
  }
}

TEST(KeyList, OffersTheSeventeenKeysWithKeySpellingAndTwelveOtherwise) {
  const auto joined = [](NoteSpelling spelling) {
    std::string text;
    for (const std::string_view key : KeyNames(spelling)) text += std::string(text.empty() ? "" : " ") + std::string(key);
    return text;
  };
  // Seven plain keys and both names of the five others make 17.
  EXPECT_EQ(joined(NoteSpelling::Key), "C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B");
  EXPECT_EQ(joined(NoteSpelling::Classic), "C C# D D# E F F# G G# A Bb B");
  EXPECT_EQ(joined(NoteSpelling::Sharps), "C C# D D# E F F# G G# A A# B");
  EXPECT_EQ(joined(NoteSpelling::Flats), "C Db D Eb E F Gb G Ab A Bb B");
  for (const std::string_view key : KeyNames(NoteSpelling::Key)) EXPECT_TRUE(IsKeyName(key)) << key;
  // Case counts here, unlike in the search for a saved key below: db is refused. Cb and E# are
  // notes but not keys on offer.
  for (const char* text : {"H", "Cb", "E#", "db", "C##", "", "Bb3"}) EXPECT_FALSE(IsKeyName(text)) << text;
}

// A plain prefix search would stop too early: Db stands before D in the key list and Bb before B
// in the classic one. An entry of the same pitch serves a key the list spells otherwise, as Db
// finds C#.
TEST(KeyList, SavedKeyFindsItsOwnEntryThenItsPitchThenThePrefixRule) {
  struct Case {
    NoteSpelling list;
    const char* saved;
    const char* found;  // "" for none
  } const cases[] = {
      {NoteSpelling::Key, "D", "D"},  // not Db above it
      {NoteSpelling::Key, "e", "E"},
      {NoteSpelling::Key, "Gb", "Gb"},
      {NoteSpelling::Key, "bb", "Bb"},
      {NoteSpelling::Classic, "B", "B"},  // not Bb above it
      {NoteSpelling::Classic, "c#", "C#"},
      {NoteSpelling::Classic, "Db", "C#"},
      {NoteSpelling::Classic, "A#", "Bb"},
      {NoteSpelling::Flats, "F#", "Gb"},
      {NoteSpelling::Sharps, "Eb", "D#"},
      {NoteSpelling::Classic, "F#m", ""},
      {NoteSpelling::Classic, "H", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    PlainSelectionList keys;
    for (const std::string_view key : KeyNames(c.list)) keys.Append(key);
    const int found = FindKey(keys, c.saved);
    EXPECT_EQ(found < 0 ? std::string() : keys.Text(found), c.found);
  }
}

TEST(KeyList, TheStartPutsBackASavedKeyOfAnySpelling) {
  struct Case {
    NoteSpelling list;
    const char* saved;
    const char* selected;
  } const cases[] = {
      {NoteSpelling::Key, "D", "D"},
      {NoteSpelling::Classic, "B", "B"},
      {NoteSpelling::Classic, "Db", "C#"},
      {NoteSpelling::Key, "Bb", "Bb"},
      {NoteSpelling::Key, "H", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    const testing::ScratchDir dir;
    const auto ini = dir / "FRETWISE.INI";
    testing::WriteText(ini, std::string("[Parameter]\nLastKey=") + c.saved + "\n");
    Context ctx(ini);
    PlainSelectionList keys;
    for (const std::string_view key : KeyNames(c.list)) keys.Append(key);
    ctx.Lists.KeyCombo = &keys;
    RestoreSelection(ctx.Profile, ctx.Lists);
    EXPECT_EQ(SelectedText(keys), c.selected);
  }
}

TEST(Spelling, NamesReadCaseIgnoredAndUnknownOnesAreRefused) {
  EXPECT_EQ(ParseSpelling("classic"), NoteSpelling::Classic);
  EXPECT_EQ(ParseSpelling("Sharps"), NoteSpelling::Sharps);
  EXPECT_EQ(ParseSpelling("FLATS"), NoteSpelling::Flats);
  EXPECT_EQ(ParseSpelling("key"), NoteSpelling::Key);
  // Neither a part of a name nor a name with a blank in front is taken.
  for (const char* text : {"", "keys", "sharp", " key"}) EXPECT_FALSE(ParseSpelling(text)) << text;
  for (const NoteSpelling s : {NoteSpelling::Classic, NoteSpelling::Sharps, NoteSpelling::Flats, NoteSpelling::Key}) {
    EXPECT_EQ(ParseSpelling(SpellingName(s)), s);
  }
}

// Octave numbers change at C, and a signed name takes the number of its letter. Code 4 * 16 + 0 is
// C4, but as B# it belongs to the B below and becomes B#3; B3 as Cb belongs to the C above and
// becomes Cb4.
TEST(Spelling, ANoteKeepsTheOctaveOfItsLetter) {
  struct Case {
    NoteCode code;
    const char* pitch;
    const char* name;
  } const cases[] = {
      {4 * 16 + 0, "B#", "B#3"},   // sounds as C4
      {4 * 16 + 1, "B##", "B##3"},
      {3 * 16 + 11, "Cb", "Cb4"},  // sounds as B3
      {3 * 16 + 10, "Cbb", "Cbb4"},
      {4 * 16 + 5, "E#", "E#4"},
      {2 * 16 + 3, "Eb", "Eb2"},
      {0 * 16 + 0, "B#", "??"},  // below octave 0
      {-1, "C", "??"},
  };
  for (const Case& c : cases) EXPECT_EQ(SpelledNoteName(c.code, c.pitch), c.name) << c.pitch;
}

}  // namespace
}  // namespace fretwise
