/*
 * Finds icons in the build-time table by a linear search on the exact resource path, with the
 * square size as a second key when the drawing itself is wanted.
 */
#include "gui/app/prerendered_icons.h"

#include <algorithm>

namespace fretwise::gui {

bool IsPrerendered(const QString& file) {
  const auto icons = PrerenderedIcons();
  return std::any_of(icons.begin(), icons.end(), [&](const PrerenderedIcon& icon) { return file == QLatin1StringView(icon.file); });
}

QImage PrerenderedDrawing(const QString& file, const QSize& size) {
  if (size.width() != size.height()) return {};
  for (const PrerenderedIcon& icon : PrerenderedIcons()) {
    // Matched by the side asked for, not the drawing's own size: the image returned can be
    // narrower or lower than size.
    if (icon.side == size.width() && file == QLatin1StringView(icon.file)) {
      return QImage(reinterpret_cast<const uchar*>(icon.pixels), icon.width, icon.height,
                    QImage::Format_ARGB32_Premultiplied);
    }
  }
  return {};
}

}  // namespace fretwise::gui
