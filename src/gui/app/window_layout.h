#pragma once
#include <QMainWindow>
#include <filesystem>

class QSplitter;

namespace fretwise::gui {

// The window's place, size, maximised state, docks and toolbar, where the
// handle of splitter stands and View > Zoom, kept in the state folder between
// runs. A missing or damaged file restores nothing; a file from before the
// splitter or the zoom restores the rest. Returns whether a geometry was
// restored (the caller shows the window as it would on a first start
// otherwise); zoom, in percent, is set only then.
bool RestoreWindowLayout(QMainWindow& window, const std::filesystem::path& stateFolder,
                         QSplitter* splitter = nullptr, int* zoom = nullptr);
// Written whole or not at all; a failure only costs the next start its layout.
void SaveWindowLayout(const QMainWindow& window, const std::filesystem::path& stateFolder,
                      const QSplitter* splitter = nullptr, int zoom = 100);

}  // namespace fretwise::gui
