#pragma once
#include <string_view>

#include "core/platform/canvas.h"
#include "core/platform/reflection.h"

namespace fretwise {

// Draws onto another device reflected left to right, for the left-handed
// fretboards. Lines and discs are reflected point by point; a text keeps its glyphs and
// moves so that its extent is reflected, so it stays readable.
class MirroredCanvas : public Canvas {
 public:
  MirroredCanvas(Canvas& device, Reflection reflection) : device_(device), reflection_(reflection) {}

  bool SelectFont(const FontDescription& font) override { return device_.SelectFont(font); }
  FontMetrics Metrics() override { return device_.Metrics(); }
  void SetTextColour(Colour colour) override { device_.SetTextColour(colour); }
  void TextOut(int x, int y, std::string_view text) override {
    device_.TextOut(reflection_.X(x) - device_.TextWidth(text), y, text);
  }
  int TextWidth(std::string_view text) override { return device_.TextWidth(text); }

  PenId CreatePen(int width, Colour colour) override { return device_.CreatePen(width, colour); }
  void SelectPen(PenId pen) override { device_.SelectPen(pen); }
  void DeletePen(PenId pen) override { device_.DeletePen(pen); }
  void Line(int x1, int y1, int x2, int y2) override {
    device_.Line(reflection_.X(x1), y1, reflection_.X(x2), y2);
  }
  void Disc(int x, int y, int diameter, Colour colour) override {
    device_.Disc(reflection_.X(x), y, diameter, colour);
  }

 private:
  Canvas& device_;
  Reflection reflection_;
};

}  // namespace fretwise
