#include <gtest/gtest.h>

#include <string>

#include "core/finder/chord_names.h"
#include "core/finder/pick_state.h"
#include "core/platform/plain_selection_list.h"
#include "core/settings/catalogue.h"
#include "core/settings/chord_definitions.h"
#include "core/settings/private_profile.h"
#include "core/settings/profile_document.h"
#include "core/settings/starter_catalogue.h"
#include "core/settings/text_capacities.h"
#include "core/symbols/chord_symbol.h"
#include "core/symbols/symbol_lookup.h"

namespace fretwise {
namespace {

// Every name the finder's readings print reads back as the chord it names:
// the same root, the same bass and the catalogue chord's pitch classes.
TEST(ReadingNames, EveryNameTheFinderPrintsParsesToTheSameChord) {
  const PrivateProfile profile = PrivateProfile::FromText("FRETWISE.INI", std::string(StarterCatalogue()));
  PlainSelectionList chords(false);
  LoadChords(profile, &chords, false, nullptr);
  const auto document = profile.Document();
  const ChordDefinitions& parsed = document->Derived<ChordDefinitions>();
  const std::string tuning = profile.GetString("Tunings", "Standard", "", kDefinitionCapacity);
  int names = 0;
  // Four strings, frets 0..4 each: 625 sets of picks, from triads to clusters.
  for (int picks = 0; picks < 625; ++picks) {
    FinderPicks state(tuning);
    for (int s = 6, rest = picks; s >= 3; --s, rest /= 5) state.RecordPick(s, rest % 5);
    for (const NoteSpelling spelling : {NoteSpelling::Classic, NoteSpelling::Key, NoteSpelling::Flats}) {
      for (const ChordReading& reading : ReadChords(state, chords, profile, spelling).names) {
        ++names;
        const SymbolReading read = ParseChordSymbol(reading.name);
        ASSERT_TRUE(read.symbol) << read.error;
        EXPECT_EQ(read.symbol->root, reading.root) << reading.name;
        // No slash: the bass is the root.
        EXPECT_EQ(read.symbol->bass.empty() ? reading.root : read.symbol->bass, reading.bass) << reading.name;
        EXPECT_EQ(PitchClassesOf(read.symbol->intervals), PitchClassesOf(IntervalSetOf(parsed.Of(reading.chord).intervals)))
            << reading.name << " for " << reading.chord;
        EXPECT_EQ(FindSymbolChord(*read.symbol, chords, profile).error, "") << reading.name;
      }
    }
  }
  EXPECT_GT(names, 100);
}

}  // namespace
}  // namespace fretwise
