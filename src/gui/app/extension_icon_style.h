#pragma once

namespace fretwise::gui {

// Under Qt's own Fusion look, gives the toolbars' overflow buttons their
// standard icon read straight from Qt's PNG files. Asked for the usual way,
// that icon makes the image reader load every image format plugin to find
// one for PNG, at the start of each window. Other looks are left as they
// are. Safe to call more than once.
void UseExtensionIconsWithoutPlugins();

}  // namespace fretwise::gui
