#pragma once
#include <string_view>
#include <unordered_map>

#include "core/model/fretboard.h"
#include "core/settings/profile_document.h"

namespace fretwise {

// The [Tunings] entries of one state of the settings file, each parsed once
// into its fretboard. Kept with its document like ChordDefinitions, so that
// an edited file is parsed anew.
class TuningDefinitions {
 public:
  struct Definition {
    std::string_view text;  // the value as an 80-byte buffer holds it (79 bytes)
    TFretboard fretboard;   // without a capo
  };

  explicit TuningDefinitions(const ProfileDocument& document);

  // The definition of a name as the settings file matches names; nullptr
  // when [Tunings] has no such entry.
  const Definition* Find(std::string_view name) const;

  // What a missing or empty definition reads as.
  static const Definition& Empty();

 private:
  std::unordered_map<std::string_view, Definition, NameHash, NameEqual> byName_;
};

}  // namespace fretwise
