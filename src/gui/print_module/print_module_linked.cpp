#include "gui/print_module/print_module.h"

namespace fretwise::gui {

// The functions are linked in: there is no module to open.
std::string PrintModuleProblem() { return {}; }

}  // namespace fretwise::gui
