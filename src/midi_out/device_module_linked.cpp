#include "midi_out/device_module.h"

namespace fretwise {

// The devices are linked in (or left out): there is no module to open.
std::string DeviceModuleProblem() { return {}; }

}  // namespace fretwise
