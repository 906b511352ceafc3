#pragma once
#include <QIcon>

class QString;

namespace fretwise::gui {

// An icon drawn from an SVG file, looking as Qt's own SVG icons do. The file
// is read and parsed once, when the icon is first drawn or asked about: Qt's
// engine parses it when the icon is made, to check it, and again for every
// size and mode it draws. The window's own icons at the sizes drawn at build
// time are not parsed at all (prerendered_icons.h).
QIcon SvgIcon(const QString& file);

}  // namespace fretwise::gui
