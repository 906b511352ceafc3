#include "core/symbols/symbol_lookup.h"

#include "core/finder/chord_lookup.h"
#include "core/model/note.h"
#include "core/platform/translation.h"
#include "core/settings/chord_definitions.h"
#include "core/settings/private_profile.h"
#include "core/settings/profile_document.h"

namespace fretwise {

unsigned PitchClassesOf(IntervalSet set) {
  unsigned pitches = 0;
  for (int code = 0; code <= TNote::kMaxInterval; ++code) {
    if ((set >> code & 1) != 0) pitches |= 1u << (code % 12);
  }
  return pitches;
}

SymbolChord FindSymbolChord(const ChordSymbol& symbol, const SelectionList& chords, const PrivateProfile& profile) {
  const std::vector<std::string> names = CandidateNames(chords);
  const std::shared_ptr<const ProfileDocument> document = profile.Document();
  const ChordDefinitions& parsed = document->Derived<ChordDefinitions>();
  const std::string* samePitches = nullptr;
  for (const std::string& name : names) {
    const IntervalSet set = IntervalSetOf(parsed.Of(name).intervals);
    if (set == symbol.intervals) return {name, ""};
    if (!samePitches && PitchClassesOf(set) == PitchClassesOf(symbol.intervals)) samePitches = &name;
  }
  if (samePitches) return {*samePitches, ""};
  return {"", FillArgs(Translated("Symbols", "no catalogue chord for %1: %2"),
                      {symbol.text, IntervalSetText(symbol.intervals)})};
}

}  // namespace fretwise
