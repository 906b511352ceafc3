#pragma once
#include <string_view>

namespace fretwise {

// The starter FRETWISE.INI shipped with the program (resources/FRETWISE.INI),
// linked in from the fretwise_starter library.
std::string_view StarterCatalogue();

}  // namespace fretwise
