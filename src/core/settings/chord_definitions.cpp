#include "core/settings/chord_definitions.h"

#include "core/finder/pick_state.h"
#include "core/model/note.h"
#include "core/settings/text_capacities.h"

namespace fretwise {

ChordDefinition ParseChordDefinition(std::string_view text) {
  ChordDefinition definition;
  // Both the search and the finder read a definition into an 80-byte buffer.
  definition.text = text.substr(0, kDefinitionCapacity - 1);
  TNote().ParseIntervalList(definition.text, definition.intervals);
  definition.set = definition.intervals;
  SortIntervals(definition.set);
  return definition;
}

}  // namespace fretwise
