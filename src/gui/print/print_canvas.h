#pragma once
#include "gui/view/qpainter_canvas.h"

namespace fretwise::gui {

// The view's canvas on a printer page. The page painter is scaled from view
// units to printer pixels, so every font must be sized in pixels: a font in
// points would be sized for the printer's resolution and then scaled again.
// A description of the default size (height 0) gets the application font's
// size as a 96-per-inch screen shows it.
class PrintCanvas : public QPainterCanvas {
 public:
  explicit PrintCanvas(QPainter& painter);
  // Measures only: drawing does nothing.
  explicit PrintCanvas(QPaintDevice& device);

  bool SelectFont(const FontDescription& font) override;
};

// The application font's character height in view units.
int DefaultFontPixels();

}  // namespace fretwise::gui
