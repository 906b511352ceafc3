#include "core/finder/finder_tuning.h"

#include "core/platform/selection_list.h"
#include "core/settings/private_profile.h"
#include "core/settings/text_capacities.h"

namespace fretwise {

std::string FinderTuningText(const PrivateProfile& profile, const SelectionList* tunings) {
  const std::string name = SelectedText(tunings, kSelectionTextCapacity);
  return profile.GetString("Tunings", name, "", kDefinitionCapacity);
}

}  // namespace fretwise
