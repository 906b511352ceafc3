#pragma once

namespace fretwise::gui {

// Gives the painted widgets (the view, the shapes panel, the finder) the
// accessible interfaces that read what they show, and the combo boxes
// given a name of their own that name. Once per process is
// enough; again does no harm.
void InstallAccessibleInterfaces();

}  // namespace fretwise::gui
