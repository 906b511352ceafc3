#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/settings/profile_document.h"

namespace fretwise {

// The entries of one section of one state of the settings file, each parsed
// by Parse once, when it is first asked for: a command that reads one chord
// of a large catalogue parses that one. Kept with its document
// (ProfileDocument::Derived), so that an edited file, which gives a new
// document, is parsed anew.
template <class Parsed, Parsed (*Parse)(std::string_view)>
class ParsedSection {
 public:
  using Definition = Parsed;

  ParsedSection(const ProfileDocument& document, std::string_view section)
      : document_(document), section_(section) {}

  // The definition of a name as the settings file matches names; a name the
  // section lacks reads as an empty definition, as a missing value does.
  // The returned definition lives as long as the document.
  const Definition& Of(std::string_view name) const {
    // A document is shared by whichever threads read the file.
    const std::lock_guard lock(mutex_);
    if (const auto found = byName_.find(name); found != byName_.end()) return found->second;
    const auto text = document_.Find(section_, name);
    if (!text) return Empty();
    return byName_.emplace(std::string(name), Parse(*text)).first->second;
  }

  static const Definition& Empty() {
    static const Definition empty = Parse("");
    return empty;
  }

 private:
  const ProfileDocument& document_;
  std::string section_;
  mutable std::mutex mutex_;
  // Keyed by the name as asked for; the table's nodes never move, so what Of
  // returned stays where it is.
  mutable std::unordered_map<std::string, Definition, NameHash, NameEqual> byName_;
};

}  // namespace fretwise
