#include "core/settings/chord_definitions.h"

#include "core/finder/chord_lookup.h"
#include "core/model/note.h"
#include "core/settings/text_capacities.h"

namespace fretwise {

namespace {

// Both the search and the finder read a definition into an 80-byte buffer.
constexpr std::size_t kDefinitionChars = kDefinitionCapacity - 1;

ChordDefinitions::Definition Parse(std::string_view text) {
  ChordDefinitions::Definition definition;
  definition.text = text.substr(0, kDefinitionChars);
  TNote().ParseIntervalList(definition.text, definition.intervals);
  definition.set = DefinitionIntervals(definition.text);
  return definition;
}

}  // namespace

ChordDefinitions::ChordDefinitions(const ProfileDocument& document) {
  const auto* names = document.Keys("Chords");
  if (names == nullptr) return;
  byName_.reserve(names->size());
  for (std::string_view name : *names) byName_.emplace(name, Parse(document.Find("Chords", name).value_or("")));
}

const ChordDefinitions::Definition* ChordDefinitions::Find(std::string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &found->second;
}

const ChordDefinitions::Definition& ChordDefinitions::Empty() {
  static const Definition empty = Parse("");
  return empty;
}

}  // namespace fretwise
