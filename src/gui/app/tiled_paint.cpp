#include "gui/app/tiled_paint.h"

#include <QPainter>

#include "gui/view/whole_pixels.h"

namespace fretwise::gui {

void PaintInClippedTiles(QPainter& painter, const QRect& area, const std::function<void(QPainter&)>& paint) {
  // Scaled, tile edges could fall between pixels, and Fusion's lines are
  // filled shapes of one span a row that need no tiles.
  constexpr int kTile = 95;
  if (!PaintsOnWholePixels(painter) || (area.width() <= kTile && area.height() <= kTile)) return paint(painter);
  for (int y = area.top(); y <= area.bottom(); y += kTile) {
    for (int x = area.left(); x <= area.right(); x += kTile) {
      painter.save();
      painter.setClipRect(QRect(x, y, kTile, kTile) & area, Qt::IntersectClip);
      paint(painter);
      painter.restore();
    }
  }
}

}  // namespace fretwise::gui
