#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/access/spoken_texts.h"
#include "core/notation/notation.h"
#include "core/shapes/selection_shapes.h"
#include "core/spelling/key_list.h"
#include "core/spelling/spelling.h"
#include "core/symbols/chord_symbol.h"
#include "core/view/view_test_support.h"
#include "core/view/voicing_table.h"

namespace fretwise {
namespace {

constexpr NoteNotation kWritten[] = {NoteNotation::English, NoteNotation::German, NoteNotation::GermanIsEs,
                                     NoteNotation::Dutch, NoteNotation::Solfege};

std::vector<std::string> Written(const std::vector<std::string>& spelled, NoteNotation notation) {
  std::vector<std::string> names;
  for (const std::string& name : spelled) names.push_back(WriteNote(name, notation));
  return names;
}

TEST(Notation, WritesTheSpelledNotesAsEachSystemDoes) {
  const std::vector<std::string> spelled = {"B", "Bb", "Eb", "F#", "Ab", "E#", "Cb", "Bbb", "F##", "Ebb", "B#", "Abb"};
  struct Case {
    NoteNotation notation;
    std::vector<std::string> written;
  } const cases[] = {
      {NoteNotation::English, {"B", "Bb", "Eb", "F#", "Ab", "E#", "Cb", "Bbb", "F##", "Ebb", "B#", "Abb"}},
      {NoteNotation::German, {"H", "B", "Eb", "F#", "Ab", "E#", "Cb", "Heses", "F##", "Ebb", "H#", "Abb"}},
      {NoteNotation::GermanIsEs, {"H", "B", "Es", "Fis", "As", "Eis", "Ces", "Heses", "Fisis", "Eses", "His", "Ases"}},
      {NoteNotation::Dutch, {"B", "Bes", "Es", "Fis", "As", "Eis", "Ces", "Beses", "Fisis", "Eses", "Bis", "Ases"}},
      {NoteNotation::Solfege, {"Si", "Sib", "Mib", "Fa#", "Lab", "Mi#", "Dob", "Sibb", "Fa##", "Mibb", "Si#", "Labb"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(NotationName(c.notation)));
    EXPECT_EQ(Written(spelled, c.notation), c.written);
  }
}

TEST(Notation, KeepsTheOctaveAndLeavesOtherTextsAlone) {
  EXPECT_EQ(WriteNote("B3", NoteNotation::German), "H3");
  EXPECT_EQ(WriteNote("Bb3", NoteNotation::Dutch), "Bes3");
  EXPECT_EQ(WriteNote("E2", NoteNotation::Solfege), "Mi2");
  EXPECT_EQ(WriteNote("??", NoteNotation::Solfege), "??");
  EXPECT_EQ(WriteNote("", NoteNotation::German), "");
  // English is the text as it stands, case and all.
  EXPECT_EQ(WriteNote("bb", NoteNotation::English), "bb");
}

TEST(Notation, EveryPitchClassInEverySpellingReadsBackAsItWasSpelled) {
  for (const NoteNotation notation : kWritten) {
    for (const NoteSpelling spelling : kNoteSpellings) {
      for (int pitch = 0; pitch < 12; ++pitch) {
        // The plain names and the chord tones of a key, double signs included.
        for (const std::string& spelled : {std::string(PlainPitchName(pitch, spelling)), ToneName(pitch, 3, "C#", spelling),
                                           ToneName(pitch, 5, "Gb", spelling)}) {
          const std::string written = WriteNote(spelled, notation);
          SCOPED_TRACE(std::string(NotationName(notation)) + " " + spelled + " as " + written);
          const auto read = ReadNote(written, notation);
          ASSERT_TRUE(read.has_value());
          EXPECT_EQ(read->spelled, spelled);
          EXPECT_EQ(read->pitch, pitch);
        }
      }
    }
  }
}

TEST(Notation, AmbiguousNamesAreReadInTheNotationInUse) {
  struct Case {
    const char* text;
    NoteNotation notation;
    const char* spelled;  // nullptr: no note
  } const cases[] = {
      {"B", NoteNotation::English, "B"},     {"B", NoteNotation::German, "Bb"},    {"B", NoteNotation::GermanIsEs, "Bb"},
      {"B", NoteNotation::Dutch, "B"},       {"B", NoteNotation::Solfege, "B"},    {"H", NoteNotation::German, "B"},
      {"H", NoteNotation::English, nullptr}, {"Bb", NoteNotation::German, "Bb"},   {"Si", NoteNotation::Solfege, "B"},
      {"Si", NoteNotation::English, nullptr}, {"Si", NoteNotation::German, nullptr}, {"Es", NoteNotation::GermanIsEs, "Eb"},
      {"Es", NoteNotation::Dutch, "Eb"},     {"Es", NoteNotation::German, "Eb"},   {"Es", NoteNotation::English, nullptr},
      {"Es", NoteNotation::Solfege, nullptr}, {"Fis", NoteNotation::Dutch, "F#"},  {"bes", NoteNotation::Dutch, "Bb"},
      {"sol", NoteNotation::Solfege, "G"},   {"D", NoteNotation::Solfege, "D"},    {"Do", NoteNotation::Solfege, "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::string(NotationName(c.notation)));
    const auto read = ReadNote(c.text, c.notation);
    if (c.spelled == nullptr) {
      EXPECT_FALSE(read.has_value());
    } else {
      ASSERT_TRUE(read.has_value());
      EXPECT_EQ(read->spelled, c.spelled);
    }
  }
}

TEST(Notation, AutoFollowsTheDesktopLanguage) {
  struct Case {
    const char* language;
    NoteNotation notation;
  } const cases[] = {
      {"de", NoteNotation::German},     {"de-AT", NoteNotation::German},   {"nb_NO.UTF-8", NoteNotation::German},
      {"fi:en", NoteNotation::German},  {"nl-BE", NoteNotation::Dutch},    {"pt_BR", NoteNotation::Solfege},
      {"es", NoteNotation::Solfege},    {"tr_TR", NoteNotation::Solfege},  {"en-US", NoteNotation::English},
      {"C", NoteNotation::English},     {"", NoteNotation::English},       {"ja", NoteNotation::English},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NotationInUse(NoteNotation::Auto, c.language), c.notation) << c.language;
    EXPECT_EQ(NotationInUse(NoteNotation::Dutch, c.language), NoteNotation::Dutch) << c.language;
  }
}

TEST(Notation, NamesReadInAnyCaseAndWriteBackAsTheSettingsFileHoldsThem) {
  for (const NoteNotation notation : kNoteNotations) {
    EXPECT_EQ(ParseNotation(NotationName(notation)), notation);
  }
  EXPECT_EQ(ParseNotation("germanises"), NoteNotation::GermanIsEs);
  EXPECT_FALSE(ParseNotation("Italian").has_value());
  EXPECT_EQ(NotationExample(NoteNotation::GermanIsEs), "H - B - Fis");
  EXPECT_EQ(NotationKeyNames(NoteNotation::German), "C C# Db D D# Eb E F F# Gb G G# Ab A A# B H");
}

TEST(ChordSymbolsInNotation, ReadTheRootAndBassOfTheNotationInUse) {
  struct Case {
    const char* text;
    NoteNotation notation;
    const char* root;
    const char* bass;
    const char* intervals;
  } const cases[] = {
      {"Sib7", NoteNotation::Solfege, "Bb", "", "1 3 5 b7"},
      {"Re/Fa#", NoteNotation::Solfege, "D", "F#", "1 3 5"},
      {"Fadd9", NoteNotation::Solfege, "F", "", "1 3 5 9"},  // English where Fa leaves no chord
      {"Hm7", NoteNotation::German, "B", "", "1 b3 5 b7"},
      {"Bmaj7", NoteNotation::German, "Bb", "", "1 3 5 7"},
      {"Bmaj7", NoteNotation::English, "B", "", "1 3 5 7"},
      {"Fis/Ais", NoteNotation::Dutch, "F#", "A#", "1 3 5"},
      {"Es7", NoteNotation::GermanIsEs, "Eb", "", "1 3 5 b7"},
      {"Bes", NoteNotation::Dutch, "Bb", "", "1 3 5"},
      {"Asus4", NoteNotation::Dutch, "A", "", "1 4 5"},
      {"Assus4", NoteNotation::Dutch, "Ab", "", "1 4 5"},
      {"C/B", NoteNotation::German, "C", "Bb", "1 3 5 b7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::string(NotationName(c.notation)));
    const SymbolReading read = ParseChordSymbol(c.text, c.notation);
    ASSERT_TRUE(read.symbol.has_value()) << read.error;
    EXPECT_EQ(read.symbol->root, c.root);
    EXPECT_EQ(read.symbol->bass, c.bass);
    EXPECT_EQ(IntervalSetText(read.symbol->intervals), c.intervals);
  }
}

TEST(ChordSymbolsInNotation, ANameOfNoSystemListsTheNotationsOwnKeys) {
  const SymbolReading german = ParseChordSymbol("Xm7", NoteNotation::German);
  EXPECT_EQ(german.error,
            "cannot read chord symbol \"Xm7\": it must start with its root, one of C C# Db D D# Eb E F F# Gb G G# Ab "
            "A A# B H");
  const SymbolReading solfege = ParseChordSymbol("Hm7", NoteNotation::Solfege);
  EXPECT_NE(solfege.error.find("one of Do Do# Reb Re Re# Mib Mi Fa Fa# Solb Sol Sol# Lab La La# Sib Si"),
            std::string::npos)
      << solfege.error;
  const SymbolReading bass = ParseChordSymbol("Do/Xa", NoteNotation::Solfege);
  EXPECT_EQ(bass.error, "cannot read chord symbol \"Do/Xa\": the bass \"Xa\" is no note name");
}

// The view's texts, what a screen reader says and the shapes all write the
// notes of one calculation in its notation; Auto follows the run's language.
TEST(NotationOfACalculation, ReachesTheViewTheSpokenTextsAndTheShapes) {
  view_test::ViewContext v("spelling_key_lines.ini");
  v.ctx.Settings.Spelling = NoteSpelling::Key;
  v.ctx.Settings.Notation = NoteNotation::Auto;
  v.ctx.Run.Language = "de-CH";
  v.Select("B", "maj7", "Standard", "2", "1");
  const auto result = v.Search();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(HeaderLines(*result, false)[2], "For key H: H D# F# A# ");
  EXPECT_EQ(HeaderLines(*result, false, NoteNotation::English)[2], "For key B: B D# F# A# ");
  EXPECT_EQ(SpokenString(*result, 2), "string 2 H3");
  EXPECT_EQ(PlayListNames(*result, FinishPlayList(result->KeyNotes), result->Notation),
            std::vector<std::string>({"H4", "D#5", "F#5", "A#5"}));
  ShapeOptions options;
  options.maxShapes = 1;
  const auto shapes = SearchShapesOf(v.ctx.Profile, SearchSettingsOf(v.ctx), ReadSelection(v.ctx.Lists), options);
  ASSERT_TRUE(shapes && !shapes->Shapes.empty());
  EXPECT_EQ(ShapeSheetTitle(*shapes), "Shapes of H maj7 on Standard");
  EXPECT_NE(SpokenShape(*shapes, shapes->Shapes.front()).find("H"), std::string::npos);
  const Shape& shape = shapes->Shapes.front();
  for (std::size_t s = 0; s < shape.frets.size(); ++s) {
    if (shape.frets[s] < 0 || shape.intervals[s] % 12 != 0) continue;
    EXPECT_EQ(ShapeNoteName(*shapes, shape.notes[s], shape.intervals[s]).substr(0, 1), "B");
    EXPECT_EQ(ShapeNoteName(*shapes, shape.notes[s], shape.intervals[s], shapes->Notation).substr(0, 1), "H");
  }
}

}  // namespace
}  // namespace fretwise
