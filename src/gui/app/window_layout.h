#pragma once
#include <QMainWindow>
#include <filesystem>

namespace fretwise::gui {

// The window's place, size, maximised state, docks and toolbar, kept in the
// state folder between runs. A missing or damaged file restores nothing.
// Returns whether a geometry was restored (the caller shows the window as it
// would on a first start otherwise).
bool RestoreWindowLayout(QMainWindow& window, const std::filesystem::path& stateFolder);
// Written whole or not at all; a failure only costs the next start its layout.
void SaveWindowLayout(const QMainWindow& window, const std::filesystem::path& stateFolder);

}  // namespace fretwise::gui
