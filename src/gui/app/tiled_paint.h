#pragma once

#include <QRect>
#include <functional>

class QPainter;

namespace fretwise::gui {

// Qt's raster engine hands a fill of 96 spans or more to its thread pool, 64
// spans a task, and waits for the tasks. A translucent one-pixel line is one
// span per pixel: Fusion's main toolbar made 36 hand-offs at each paint, each
// waiting for a pool thread to wake (2-3 ms at the window's first paint).
// Painted in tiles under 96 pixels a side, no fill reaches that length. Only
// unscaled: scaled, the drawing is painted once, whole, as before.

// Paints once for each tile of the area, clipped to the tile. For drawings
// that set no clip of their own: one that replaced the clip would be drawn
// whole in every tile.
void PaintInClippedTiles(QPainter& painter, const QRect& area, const std::function<void(QPainter&)>& paint);

}  // namespace fretwise::gui
