#include "gui/print/print_canvas.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

#include "gui/print/paged_printout.h"

namespace fretwise::gui {

int DefaultFontPixels() {
  const QFont font = QApplication::font();
  if (font.pixelSize() > 0) return font.pixelSize();
  // A font set in points has no pixel size and is converted: 10 points at 96 units per inch give
  // 13.
  return std::max(1, static_cast<int>(std::lround(font.pointSizeF() * kViewUnitsPerInch / 72.0)));
}

// The base constructor cannot reach this override, so the first font is selected here.
PrintCanvas::PrintCanvas(QPainter& painter) : QPainterCanvas(painter) { PrintCanvas::SelectFont(FontDescription{}); }

PrintCanvas::PrintCanvas(QPaintDevice& device) : QPainterCanvas(device) { PrintCanvas::SelectFont(FontDescription{}); }

bool PrintCanvas::SelectFont(const FontDescription& font) {
  if (font.height != 0) return QPainterCanvas::SelectFont(font);
  FontDescription sized = font;
  sized.height = static_cast<std::int16_t>(-DefaultFontPixels());
  return QPainterCanvas::SelectFont(sized);
}

}  // namespace fretwise::gui
