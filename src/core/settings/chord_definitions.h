#pragma once
#include <string_view>
#include <unordered_map>

#include "core/model/note_types.h"
#include "core/settings/profile_document.h"

namespace fretwise {

// The [Chords] entries of one state of the settings file, each parsed once:
// what the voicing search and the chord finder ask of a definition. Kept with
// its document (ProfileDocument::Derived), so that an edited file, which
// gives a new document, is parsed anew.
class ChordDefinitions {
 public:
  struct Definition {
    std::string_view text;  // the value as an 80-byte buffer holds it (79 bytes)
    IntervalList intervals = EmptyList();  // in the order written; -1 for a token that is no interval
    IntervalList set = EmptyList();        // as the finder compares it: sorted in front of the first -1
  };

  explicit ChordDefinitions(const ProfileDocument& document);

  // The definition of a name as the settings file matches names; nullptr
  // when [Chords] has no such entry.
  const Definition* Find(std::string_view name) const;

  // What a missing or empty definition reads as.
  static const Definition& Empty();

 private:
  std::unordered_map<std::string_view, Definition, NameHash, NameEqual> byName_;
};

}  // namespace fretwise
