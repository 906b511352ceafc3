#include "core/settings/state_folder.h"

#include <cstdlib>

namespace fretwise {

std::filesystem::path StateFolder(const char* xdgStateHome, const char* home) {
  // Relative values are to be ignored, as the base directory rules say.
  if (xdgStateHome && *xdgStateHome == '/') return std::filesystem::path(xdgStateHome) / "fretwise";
  if (home && *home == '/') return std::filesystem::path(home) / ".local" / "state" / "fretwise";
  return {};
}

std::filesystem::path StateFolder() { return StateFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")); }

}  // namespace fretwise
