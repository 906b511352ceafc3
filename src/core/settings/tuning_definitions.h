#pragma once
#include <string_view>

#include "core/model/fretboard.h"
#include "core/settings/parsed_section.h"
#include "core/settings/section_names.h"

namespace fretwise {

// A [Tunings] definition, read as its fretboard.
struct TuningDefinition {
  std::string_view text;  // the value as an 80-byte buffer holds it (79 bytes)
  TFretboard fretboard;   // without a capo
};
TuningDefinition ParseTuningDefinition(std::string_view text);

// The [Tunings] entries of one state of the settings file, each parsed once.
class TuningDefinitions : public ParsedSection<TuningDefinition, ParseTuningDefinition> {
 public:
  explicit TuningDefinitions(const ProfileDocument& document) : ParsedSection(document, kTuningsSection) {}
};

}  // namespace fretwise
