/*
 * Cuts a definition to the buffer's length before parsing, so text and fretboard agree.
 */
#include "core/settings/tuning_definitions.h"

#include "core/settings/text_capacities.h"

namespace fretwise {

TuningDefinition ParseTuningDefinition(std::string_view text) {
  text = text.substr(0, kDefinitionCapacity - 1);
  return {text, TFretboard(text)};
}

}  // namespace fretwise
