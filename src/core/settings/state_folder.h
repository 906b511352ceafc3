#pragma once
#include <filesystem>

namespace fretwise {

// Where the program keeps what it learns about its window between runs (not
// settings, so not in the settings file): $XDG_STATE_HOME/fretwise, or
// ~/.local/state/fretwise when the variable is unset, empty or relative; empty
// when no home is known. xdgStateHome and home may be null.
std::filesystem::path StateFolder(const char* xdgStateHome, const char* home);
// The folder for this process's environment.
std::filesystem::path StateFolder();

}  // namespace fretwise
