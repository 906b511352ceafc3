#include "gui/app/tiled_paint.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "gui/view/whole_pixels.h"

namespace fretwise::gui {

namespace {

constexpr int kTile = 95;

}  // namespace

void PaintInClippedTiles(QPainter& painter, const QRect& area, const std::function<void(QPainter&)>& paint) {
  // Scaled, tile edges could fall between pixels, and Fusion's lines are
  // filled shapes of one span a row that need no tiles.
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

bool PaintInRowBands(QWidget& widget, const std::function<void()>& paint) {
  // Scaled, the engine keeps its system clip in other units than it reports.
  if (widget.height() <= kTile || widget.devicePixelRatioF() != 1.0) return false;
  QPaintEngine* engine = nullptr;
  QRect area;
  {
    QPainter probe(&widget);
    engine = probe.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !PaintsOnWholePixels(probe)) return false;
    area = probe.deviceTransform().mapRect(widget.rect());
  }
  // Still open after the probe: it was a painter the widget is drawn into.
  if (engine->isActive()) return false;
  const QRegion repainted = engine->systemClip();
  // No system clip means the whole device; an empty band would mean that too.
  if (repainted.isEmpty()) return false;
  for (int top = area.top(); top <= area.bottom(); top += kTile) {
    const QRegion band = repainted & QRect(area.left(), top, area.width(), kTile);
    if (band.isEmpty()) continue;
    engine->setSystemClip(band);
    paint();
  }
  engine->setSystemClip(repainted);
  return true;
}

}  // namespace fretwise::gui
