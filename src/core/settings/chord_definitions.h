#pragma once
#include <string_view>

#include "core/model/note_types.h"
#include "core/settings/parsed_section.h"
#include "core/settings/section_names.h"

namespace fretwise {

// What the voicing search and the chord finder ask of a [Chords] definition.
struct ChordDefinition {
  std::string_view text;  // the value as an 80-byte buffer holds it (79 bytes)
  IntervalList intervals = EmptyList();  // in the order written; -1 for a token that is no interval
  IntervalList set = EmptyList();        // as the finder compares it: sorted in front of the first -1
};
ChordDefinition ParseChordDefinition(std::string_view text);

// The [Chords] entries of one state of the settings file, each parsed once.
class ChordDefinitions : public ParsedSection<ChordDefinition, ParseChordDefinition> {
 public:
  explicit ChordDefinitions(const ProfileDocument& document) : ParsedSection(document, kChordsSection) {}
};

}  // namespace fretwise
