/*
 * Draws an SVG into an image just large enough for its fitted shape.
 */
#include "gui/print_module/svg_render.h"

#include <QPainter>
#include <QSvgRenderer>

namespace fretwise::gui {

QImage RenderSvg(QSvgRenderer& renderer, const QSize& size) {
  if (!renderer.isValid()) return {};
  QSize fitted = renderer.defaultSize();
  if (!fitted.isNull()) fitted.scale(size, Qt::KeepAspectRatio);
  // A 1000 by 1 drawing fitted into 32 by 32 becomes 32 by 0 and ends here.
  if (fitted.isEmpty()) return {};
  QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
  image.fill(0x00000000);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

}  // namespace fretwise::gui
