#pragma once
#include <string_view>
#include <unordered_map>

#include "core/settings/profile_document.h"

namespace fretwise {

// The entries of one section of one state of the settings file, each parsed
// once by Parse. Kept with its document (ProfileDocument::Derived), so that an
// edited file, which gives a new document, is parsed anew.
template <class Parsed, Parsed (*Parse)(std::string_view)>
class ParsedSection {
 public:
  using Definition = Parsed;

  ParsedSection(const ProfileDocument& document, std::string_view section) {
    const auto* names = document.Keys(section);
    if (names == nullptr) return;
    byName_.reserve(names->size());
    for (std::string_view name : *names) byName_.emplace(name, Parse(document.Find(section, name).value_or("")));
  }

  // The definition of a name as the settings file matches names; a name the
  // section lacks reads as an empty definition, as a missing value does.
  const Definition& Of(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? Empty() : found->second;
  }

  static const Definition& Empty() {
    static const Definition empty = Parse("");
    return empty;
  }

 private:
  std::unordered_map<std::string_view, Definition, NameHash, NameEqual> byName_;
};

}  // namespace fretwise
