#pragma once
#include <string_view>

#include "core/platform/colour.h"
#include "core/platform/font_description.h"

namespace fretwise {

struct FontMetrics {
  int height = 0;            // character height (ascent + descent)
  int externalLeading = 0;
  int internalLeading = 0;
  int averageCharWidth = 0;
  int maxCharWidth = 0;
};

// What the drawing code asks of a device: the screen, a printer page, or a
// recorder in the tests. Coordinates are device units; text is drawn with its
// top-left corner at (x, y).
class Canvas {
 public:
  using PenId = int;

  virtual ~Canvas() = default;

  // Makes the font current; false when the device cannot provide it.
  virtual bool SelectFont(const FontDescription& font) = 0;
  // Metrics of the current font on this device.
  virtual FontMetrics Metrics() = 0;
  virtual void SetTextColour(Colour colour) = 0;
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // Width of text in the current font; a device that cannot measure it counts
  // average characters.
  virtual int TextWidth(std::string_view text) { return static_cast<int>(text.size()) * Metrics().averageCharWidth; }

  // A solid pen; it stays valid until DeletePen.
  virtual PenId CreatePen(int width, Colour colour) = 0;
  virtual void SelectPen(PenId pen) = 0;
  virtual void DeletePen(PenId pen) = 0;
  // A line with the selected pen, from (x1, y1) to (x2, y2).
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // A disc diameter across, filled with colour, centred on the pixel (x, y).
  virtual void Disc(int x, int y, int diameter, Colour colour) = 0;
};

// Deletes its pen when it goes out of scope, so that every path releases it.
class ScopedPen {
 public:
  ScopedPen(Canvas& canvas, int width, Colour colour)
      : canvas_(canvas), id_(canvas.CreatePen(width, colour)) {}
  ~ScopedPen() { canvas_.DeletePen(id_); }
  ScopedPen(const ScopedPen&) = delete;
  ScopedPen& operator=(const ScopedPen&) = delete;
  void Select() { canvas_.SelectPen(id_); }
  Canvas::PenId Id() const { return id_; }

 private:
  Canvas& canvas_;
  Canvas::PenId id_;
};

}  // namespace fretwise
