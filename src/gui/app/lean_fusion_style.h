#pragma once

class QStyle;

namespace fretwise::gui {

// Qt's own Fusion look, drawn with less work:
// - the toolbars' overflow buttons get their standard icon read straight from
//   Qt's PNG files, only the file a drawing needs. Asked for the usual way,
//   that icon makes the image reader load every image format plugin to find
//   one for PNG, and reads every file, at the start of each window;
// - toolbars are painted in tiles, and vertical scroll bars in bands of rows,
//   so that their fills stay on the GUI thread (see tiled_paint.h). The
//   pixels are Fusion's own.
QStyle* NewLeanFusionStyle();

// Puts that look in the place of Fusion when Fusion is the application's.
// Other looks are left as they are. Safe to call more than once.
void UseLeanFusionStyle();

}  // namespace fretwise::gui
