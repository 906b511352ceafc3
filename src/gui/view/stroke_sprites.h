#pragma once

class QLine;
class QPainter;
class QPen;

namespace fretwise::gui {

// Draws a wide antialiased line as a copy of a kept image of that line, made
// the first time a line of that shape, pen and colour is drawn. Stroked, each
// of the shape sheet's dots and nuts took forty thousand instructions; copied,
// a few hundred. The pixels are the stroke's own: a whole shift leaves the
// rasterised coverage as it is, and an opaque colour laid over the kept
// image's clear background and then copied over the picture blends as it
// would have over the picture directly.
//
// Returns false, drawing nothing, where that does not hold: a scaled or
// non-raster painter, a translucent pen, another composition or opacity.
bool DrawLineFromSprite(QPainter& painter, const QPen& pen, const QLine& line);

}  // namespace fretwise::gui
