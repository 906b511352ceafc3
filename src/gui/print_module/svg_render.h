#pragma once
#include <QImage>

class QSize;
class QSvgRenderer;

namespace fretwise::gui {

// The SVG drawn to fit size, its aspect kept, on a clear background: what an
// SVG icon shows at that size. A null image when the SVG is not valid or
// fits in no pixel.
QImage RenderSvg(QSvgRenderer& renderer, const QSize& size);

}  // namespace fretwise::gui
