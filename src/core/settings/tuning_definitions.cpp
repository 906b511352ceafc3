#include "core/settings/tuning_definitions.h"

#include "core/settings/text_capacities.h"

namespace fretwise {

namespace {

TuningDefinitions::Definition Parse(std::string_view text) {
  text = text.substr(0, kDefinitionCapacity - 1);
  return {text, TFretboard(text)};
}

}  // namespace

TuningDefinitions::TuningDefinitions(const ProfileDocument& document) {
  const auto* names = document.Keys("Tunings");
  if (names == nullptr) return;
  byName_.reserve(names->size());
  for (std::string_view name : *names) byName_.emplace(name, Parse(document.Find("Tunings", name).value_or("")));
}

const TuningDefinitions::Definition* TuningDefinitions::Find(std::string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &found->second;
}

const TuningDefinitions::Definition& TuningDefinitions::Empty() {
  static const Definition empty = Parse("");
  return empty;
}

}  // namespace fretwise
