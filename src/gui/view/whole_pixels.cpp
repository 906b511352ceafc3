/*
 * Tests the painter's full device transform: a shift of 3.0 passes, one of 2.5 or a scale does
 * not.
 */
#include "gui/view/whole_pixels.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

namespace fretwise::gui {

bool PaintsOnWholePixels(const QPainter& painter) {
  const QTransform device = painter.deviceTransform();
  return device.type() <= QTransform::TxTranslate && std::floor(device.dx()) == device.dx() &&
         std::floor(device.dy()) == device.dy();
}

}  // namespace fretwise::gui
