#pragma once
#include <QFont>
#include <QPen>
#include <QRect>
#include <map>
#include <optional>

#include "core/platform/canvas.h"

class QPainter;
class QPaintDevice;

namespace fretwise::gui {

// The real font for a description: a negative height asks for that character
// height in pixels, a positive one for that cell height (character height plus
// internal leading), 0 for the default size.
QFont FontFromDescription(const FontDescription& description, const QPaintDevice* device = nullptr);

// The core's drawing device over a QPainter: the screen, a printer page or an
// image. Built on a device alone it only measures (drawing does nothing); the
// font's LoadSettings measure is taken that way.
class QPainterCanvas : public Canvas {
 public:
  explicit QPainterCanvas(QPainter& painter);
  explicit QPainterCanvas(QPaintDevice& device);

  bool SelectFont(const FontDescription& font) override;
  FontMetrics Metrics() override;
  void SetTextColour(Colour colour) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;

  PenId CreatePen(int width, Colour colour) override;
  void SelectPen(PenId pen) override;
  void DeletePen(PenId pen) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Disc(int x, int y, int diameter, Colour colour) override;

  const QFont& Font() const { return font_; }

  // Leaves out the texts that lie wholly outside area (in the painter's
  // coordinates): drawn, they would be shaped and their glyphs rasterised,
  // only to be clipped away.
  void DrawOnly(const QRect& area) { area_ = area; }

 private:
  QPainter* painter_ = nullptr;
  QPaintDevice* device_ = nullptr;
  QFont font_;
  QColor textColour_{Qt::black};
  std::map<PenId, QPen> pens_;
  PenId nextPen_ = 1;
  PenId selectedPen_ = 0;
  std::optional<QRect> area_;
};

QColor ToQColor(Colour colour);

}  // namespace fretwise::gui
