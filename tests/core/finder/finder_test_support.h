#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "core/finder/pick_state.h"
#include "core/platform/plain_selection_list.h"
#include "core/settings/private_profile.h"
#include "core/settings/text_capacities.h"

namespace fretwise::finder_test {

inline std::string Fixture(const char* name) { return std::string(FRETWISE_FIXTURES) + "/" + name; }

// The worked examples' settings file: m, maj, add9 and the standard tuning.
inline PrivateProfile WorkedExamples() { return PrivateProfile(Fixture("finder_worked_examples.ini")); }

inline std::string StandardTuning(const PrivateProfile& profile) {
  return profile.GetString("Tunings", "Standard", "", kDefinitionCapacity);
}

// The chord list as the toolbar shows it.
inline PlainSelectionList ChordList(std::initializer_list<const char*> names) {
  PlainSelectionList list;
  for (const char* name : names) list.Append(name);
  return list;
}

// Picks in click order, (string, fret position); the first is the root.
inline FinderPicks Picked(std::string_view tuning, std::initializer_list<std::pair<int, int>> picks) {
  FinderPicks state(tuning);
  for (const auto& [s, f] : picks) state.RecordPick(s, f);
  return state;
}

}  // namespace fretwise::finder_test
