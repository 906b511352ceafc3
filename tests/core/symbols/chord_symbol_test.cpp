#include <gtest/gtest.h>

#include <string>

#include "core/platform/plain_selection_list.h"
#include "core/settings/catalogue.h"
#include "core/settings/chord_definitions.h"
#include "core/settings/private_profile.h"
#include "core/settings/profile_document.h"
#include "core/settings/starter_catalogue.h"
#include "core/spelling/key_list.h"
#include "core/symbols/chord_symbol.h"
#include "core/symbols/symbol_lookup.h"

namespace fretwise {
namespace {

class StarterSymbols : public ::testing::Test {
 protected:
  StarterSymbols() : profile_(PrivateProfile::FromText("FRETWISE.INI", std::string(StarterCatalogue()))), chords_(false) {
    LoadChords(profile_, &chords_, false, nullptr);
  }
  SymbolChord Find(const ChordSymbol& symbol) const { return FindSymbolChord(symbol, chords_, profile_); }

  PrivateProfile profile_;
  PlainSelectionList chords_;
};

TEST_F(StarterSymbols, EverySymbolOfTheTableFindsItsCatalogueChord) {
  struct Case {
    const char* symbol;
    const char* root;
    const char* intervals;
    const char* bass;
    const char* chord;
  } const cases[] = {
      {"C", "C", "1 3 5", "", "maj"},
      {"Cmaj", "C", "1 3 5", "", "maj"},
      {"Cm", "C", "1 b3 5", "", "m"},
      {"C-", "C", "1 b3 5", "", "m"},
      {"Cmin", "C", "1 b3 5", "", "m"},
      {"C7", "C", "1 3 5 b7", "", "7"},
      {"Cmaj7", "C", "1 3 5 7", "", "maj7"},
      {"CM7", "C", "1 3 5 7", "", "maj7"},
      {"C\u03947", "C", "1 3 5 7", "", "maj7"},
      {"Cm7b5", "C", "1 b3 b5 b7", "", "m7b5"},
      {"C\u00f87", "C", "1 b3 b5 b7", "", "m7b5"},
      {"Cdim", "C", "1 b3 b5", "", "dim"},
      {"C\u00b0", "C", "1 b3 b5", "", "dim"},
      {"Cdim7", "C", "1 b3 b5 6", "", "dim7"},
      {"C\u00b07", "C", "1 b3 b5 6", "", "dim7"},
      {"Caug", "C", "1 3 #5", "", "aug"},
      {"C+", "C", "1 3 #5", "", "aug"},
      {"C6", "C", "1 3 5 6", "", "6"},
      {"C6/9", "C", "1 3 5 6 9", "", "6/9"},
      {"C69", "C", "1 3 5 6 9", "", "6/9"},
      {"Cadd9", "C", "1 3 5 9", "", "add9"},
      {"Csus2", "C", "1 2 5", "", "sus2"},
      {"Csus4", "C", "1 4 5", "", "sus4"},
      {"C7sus4", "C", "1 4 5 b7", "", "7sus4"},
      {"C9", "C", "1 3 5 b7 9", "", "9"},
      {"C11", "C", "1 3 5 b7 9 11", "", "11"},
      {"C13", "C", "1 3 5 b7 9 13", "", "13"},
      {"C7b9", "C", "1 3 5 b7 b9", "", "7b9"},
      {"C7#9", "C", "1 3 5 b7 #9", "", "7#9"},
      {"C7alt", "C", "1 3 b7 b9 #9 #11 b13", "", "7alt"},
      {"Cmmaj7", "C", "1 b3 5 7", "", "mMaj7"},
      {"C5", "C", "1 5", "", "5"},
      {"C13b9", "C", "1 3 5 b7 b9 13", "", "13b9"},
      {"C7(b9)", "C", "1 3 5 b7 b9", "", "7b9"},
      {"C7sus4(b9)", "C", "1 4 5 b7 b9", "", "7sus4b9"},
      {"Cm(maj7)", "C", "1 b3 5 7", "", "mMaj7"},
      // Roots of every spelling, and Unicode accidentals.
      {"Bbmaj7", "Bb", "1 3 5 7", "", "maj7"},
      {"F#m7", "F#", "1 b3 5 b7", "", "m7"},
      {"Ebm6", "Eb", "1 b3 5 6", "", "m6"},
      {"B\u266d7", "Bb", "1 3 5 b7", "", "7"},
      {"C\u266fm", "C#", "1 b3 5", "", "m"},
      // A slash bass that is a chord tone leaves the chord; one outside it adds itself.
      {"D/F#", "D", "1 3 5", "F#", "maj"},
      {"G/B", "G", "1 3 5", "B", "maj"},
      {"Bbmaj7/D", "Bb", "1 3 5 7", "D", "maj7"},
      {"Am/G", "A", "1 b3 5 b7", "G", "m7"},
      {"C/Bb", "C", "1 3 5 b7", "Bb", "7"},
      {"Ab6/9/Eb", "Ab", "1 3 5 6 9", "Eb", "6/9"},
      // A bass spelled as the chord tone it is.
      {"Abm/Cb", "Ab", "1 b3 5", "Cb", "m"},
      {"C#/E#", "C#", "1 3 5", "E#", "maj"},
      // Found by its pitch classes: D is the 9th of add9.
      {"C/D", "C", "1 2 3 5", "D", "add9"},
      {"E7/F", "E", "1 b2 3 5 b7", "F", "7b9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    const SymbolReading read = ParseChordSymbol(c.symbol);
    ASSERT_TRUE(read.symbol) << read.error;
    EXPECT_EQ(read.symbol->root, c.root);
    EXPECT_EQ(IntervalSetText(read.symbol->intervals), c.intervals);
    EXPECT_EQ(read.symbol->bass, c.bass);
    const SymbolChord found = Find(*read.symbol);
    EXPECT_EQ(found.chord, c.chord);
    EXPECT_EQ(found.error, "");
  }
}

TEST_F(StarterSymbols, RootAndBassArePitchClassesOfTheSeventeenKeys) {
  for (const std::string_view key : KeyNames(NoteSpelling::Key)) {
    const SymbolReading read = ParseChordSymbol(std::string(key) + "m7/" + std::string(key));
    ASSERT_TRUE(read.symbol) << read.error;
    EXPECT_EQ(read.symbol->rootPitch, read.symbol->bassPitch) << key;
    EXPECT_EQ(Find(*read.symbol).chord, "m7") << key;
  }
  EXPECT_EQ(ParseChordSymbol("Db").symbol->rootPitch, ParseChordSymbol("C#").symbol->rootPitch);
  EXPECT_EQ(ParseChordSymbol("B").symbol->rootPitch, 11);
}

TEST_F(StarterSymbols, ASymbolThatCannotBeReadOrFoundSaysWhy) {
  struct Case {
    const char* symbol;
    const char* error;
  } const cases[] = {
      {"", "cannot read chord symbol \"\": it must start with its root, one of C C# Db D D# Eb E F F# Gb G G# Ab A "
           "A# Bb B"},
      {"Hm7", "cannot read chord symbol \"Hm7\": it must start with its root, one of C C# Db D D# Eb E F F# Gb G G# "
              "Ab A A# Bb B"},
      {"Cxyz", "cannot read chord symbol \"Cxyz\": no quality or modifier reads \"xyz\""},
      {"C/Cbb#", "cannot read chord symbol \"C/Cbb#\": the bass \"Cbb#\" is no note name"},
      {"C/Eb#", "cannot read chord symbol \"C/Eb#\": the bass \"Eb#\" is no note name"},
      {"C7(b9", "cannot read chord symbol \"C7(b9\": a bracket is not closed"},
      {"cm", "cannot read chord symbol \"cm\": it must start with its root, one of C C# Db D D# Eb E F F# Gb G G# "
             "Ab A A# Bb B"},
  };
  for (const Case& c : cases) {
    const SymbolReading read = ParseChordSymbol(c.symbol);
    EXPECT_FALSE(read.symbol) << c.symbol;
    EXPECT_EQ(read.error, c.error);
  }
  // Read, but the starter catalogue has no such chord: the intervals are named.
  for (const auto& [symbol, error] : {std::pair("C7(b9,#11)", "no catalogue chord for C7(b9,#11): 1 3 5 b7 b9 #11"),
                                      std::pair("Dm7b9", "no catalogue chord for Dm7b9: 1 b3 5 b7 b9"),
                                      std::pair("C/F#", "no catalogue chord for C/F#: 1 3 b5 5")}) {
    const SymbolReading read = ParseChordSymbol(symbol);
    ASSERT_TRUE(read.symbol) << read.error;
    const SymbolChord found = Find(*read.symbol);
    EXPECT_EQ(found.chord, "");
    EXPECT_EQ(found.error, error);
  }
}

TEST_F(StarterSymbols, EveryStarterChordIsWrittenAsASymbolThatReadsBack) {
  const auto document = profile_.Document();
  const ChordDefinitions& parsed = document->Derived<ChordDefinitions>();
  for (int i = 0; i < chords_.Count(); ++i) {
    const std::string name = chords_.Text(i);
    const IntervalSet set = IntervalSetOf(parsed.Of(name).intervals);
    const std::optional<std::string> quality = WrittenQuality(set);
    ASSERT_TRUE(quality) << name;
    for (const std::string_view key : KeyNames(NoteSpelling::Key)) {
      const std::string symbol = std::string(key) + *quality;
      const SymbolReading read = ParseChordSymbol(symbol);
      ASSERT_TRUE(read.symbol) << read.error;
      EXPECT_EQ(read.symbol->root, key);
      EXPECT_EQ(read.symbol->intervals, set) << symbol;
      // The first chord of the same intervals: aug7 for 7#5.
      EXPECT_EQ(IntervalSetOf(parsed.Of(Find(*read.symbol).chord).intervals), set) << symbol;
    }
  }
  EXPECT_EQ(WrittenQuality(ParseChordSymbol("C\u00f8").symbol->intervals), "m7b5");
  EXPECT_EQ(WrittenQuality(ParseChordSymbol("Caug7").symbol->intervals), "7#5");
  EXPECT_EQ(WrittenQuality(ParseChordSymbol("C").symbol->intervals), "");
}

}  // namespace
}  // namespace fretwise
