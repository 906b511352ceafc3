#pragma once

#include <QRect>
#include <functional>

class QPainter;
class QWidget;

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

// For a widget's paint event whose drawing sets clips of its own (Fusion's
// scroll bars do): calls paint, which opens its own painters on the widget,
// once for each band of fewer than 96 rows of the area being repainted. The
// band is the system clip of those painters, and a clip the drawing sets,
// even one that replaces the clip, stays inside it. A fill is then at most a
// band's rows high. Returns false, having painted nothing, where bands cannot
// be cut: scaled, not on a raster device, or with the widget drawn into a
// painter already open (QWidget::render onto a painter), whose clip a band
// cannot narrow. The caller then paints once, whole.
bool PaintInRowBands(QWidget& widget, const std::function<void()>& paint);

}  // namespace fretwise::gui
