#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <span>

namespace fretwise::gui {

// The window's own SVG icons, drawn when the program was built at the sizes
// its toolbar, menus and dialogs ask for, so that a start neither parses nor
// renders them. The table comes from the build (icon_prerender.cpp).
struct PrerenderedIcon {
  const char* file;  // the icon's resource path, ":/icons/..."
  int side;          // the square size asked for
  int width;         // the drawing's own size, fitted to it
  int height;
  const std::uint32_t* pixels;  // premultiplied ARGB, row by row
};

std::span<const PrerenderedIcon> PrerenderedIcons();

// Whether the file was drawn at build time: it is then a valid SVG.
bool IsPrerendered(const QString& file);

// The drawing of file at size, made at build time; a null image when there is
// none of that size. The image reads the table in place.
QImage PrerenderedDrawing(const QString& file, const QSize& size);

}  // namespace fretwise::gui
