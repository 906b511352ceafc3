/*
 * Turns the tuning combo's current selection into its definition text, using the selected name as
 * the profile key.
 */
#include "core/finder/finder_tuning.h"

#include "core/context.h"
#include "core/settings/text_capacities.h"

namespace fretwise {

std::string FinderTuningText(const Context& ctx) {
  const std::string name = SelectedText(ctx.Lists.TuningCombo, kSelectionTextCapacity);
  return ctx.Profile.GetString("Tunings", name, "", kDefinitionCapacity);
}

}  // namespace fretwise
