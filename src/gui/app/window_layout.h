#pragma once
#include <QMainWindow>
#include <filesystem>

class QSplitter;

namespace fretwise::gui {

// The window's place, size, maximised state, docks and toolbar, and where
// the handle of splitter stands, kept in the state folder between runs. A
// missing or damaged file restores nothing; a file from before the splitter
// restores all but it. Returns whether a geometry was restored (the caller
// shows the window as it would on a first start otherwise).
bool RestoreWindowLayout(QMainWindow& window, const std::filesystem::path& stateFolder,
                         QSplitter* splitter = nullptr);
// Written whole or not at all; a failure only costs the next start its layout.
void SaveWindowLayout(const QMainWindow& window, const std::filesystem::path& stateFolder,
                      const QSplitter* splitter = nullptr);

}  // namespace fretwise::gui
