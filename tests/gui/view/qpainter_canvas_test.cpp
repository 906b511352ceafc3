// The QPainter canvas: fonts built from their descriptions, text placed by its
// top-left corner, pens and lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "core/platform/font_description.h"
#include "core/platform/mirrored_canvas.h"
#include "gui/view/qpainter_canvas.h"

namespace fretwise::gui {
namespace {

FontDescription Font(std::int16_t height, std::int16_t weight = 400, bool italic = false) {
  FontDescription font;
  font.face = "DejaVu Sans Mono";
  font.height = height;
  font.weight = weight;
  font.italic = italic;
  return font;
}

QImage WhiteImage() {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The rows that hold any pixel that is not white.
std::pair<int, int> InkRows(const QImage& image) {
  int first = -1;
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != Qt::white) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return {first, last};
}

TEST(GuiCanvas, FontHeightsFollowTheirSign) {
  QImage image = WhiteImage();
  QPainterCanvas canvas(image);
  // Negative: that character height in pixels.
  ASSERT_TRUE(canvas.SelectFont(Font(-20)));
  EXPECT_EQ(canvas.Font().pixelSize(), 20);
  // Positive: that cell height, as near as the font's sizes come.
  ASSERT_TRUE(canvas.SelectFont(Font(30)));
  EXPECT_NEAR(canvas.Metrics().height, 30, 2);
  // Zero: the default size.
  ASSERT_TRUE(canvas.SelectFont(Font(0)));
  EXPECT_EQ(QFontInfo(canvas.Font()).pointSizeF(), QFontInfo(QApplication::font()).pointSizeF());
}

TEST(GuiCanvas, FontEffectsAndMetricsComeFromTheDescription) {
  QImage image = WhiteImage();
  QPainterCanvas canvas(image);
  FontDescription font = Font(-16, 700, true);
  font.underline = true;
  font.strikeOut = true;
  ASSERT_TRUE(canvas.SelectFont(font));
  EXPECT_EQ(canvas.Font().weight(), QFont::Bold);
  EXPECT_TRUE(canvas.Font().italic());
  EXPECT_TRUE(canvas.Font().underline());
  EXPECT_TRUE(canvas.Font().strikeOut());
  const FontMetrics metrics = canvas.Metrics();
  EXPECT_GE(metrics.height, 16);
  EXPECT_GT(metrics.averageCharWidth, 0);
  EXPECT_GE(metrics.maxCharWidth, metrics.averageCharWidth);
  EXPECT_GE(metrics.externalLeading, 0);
}

TEST(GuiCanvas, TextIsPlacedByItsTopLeftCornerInTheTextColour) {
  QImage image = WhiteImage();
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    ASSERT_TRUE(canvas.SelectFont(Font(-20)));
    canvas.SetTextColour(MakeColour(255, 0, 0));
    canvas.TextOut(10, 40, "H");
  }
  const auto [first, last] = InkRows(image);
  ASSERT_GE(first, 0);
  // A capital starts a little below the top of its cell and ends above its bottom.
  EXPECT_GE(first, 40);
  EXPECT_LT(first, 40 + 10);
  EXPECT_LT(last, 40 + 25);
  bool red = false;
  for (int x = 0; x < image.width() && !red; ++x) red = image.pixelColor(x, (first + last) / 2) == QColor(255, 0, 0);
  EXPECT_TRUE(red);
}

TEST(GuiCanvas, LinesUseTheSelectedPenUntilItIsDeleted) {
  QImage image = WhiteImage();
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    const Canvas::PenId pen = canvas.CreatePen(3, MakeColour(0, 0, 255));
    canvas.SelectPen(pen);
    canvas.Line(20, 50, 180, 50);
    canvas.DeletePen(pen);
  }
  EXPECT_EQ(image.pixelColor(100, 49), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(100, 50), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(100, 51), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(100, 54), QColor(Qt::white));
}

// On an antialiased painter (the shapes panel) a one-pixel line along a row
// or a column is one whole pixel wide in its colour, as on a plain one; wide
// lines and slanted ones keep their soft edges.
TEST(GuiCanvas, OnePixelLinesAlongARowOrAColumnStayCrispWhenAntialiased) {
  const QColor green(0, 200, 0);
  auto draw = [&](bool antialiased, int width, QLine line) {
    QImage image = WhiteImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    QPainterCanvas canvas(painter);
    const Canvas::PenId pen = canvas.CreatePen(width, MakeColour(0, 200, 0));
    canvas.SelectPen(pen);
    canvas.Line(line.x1(), line.y1(), line.x2(), line.y2());
    EXPECT_EQ(painter.testRenderHint(QPainter::Antialiasing), antialiased);
    painter.end();
    return image;
  };
  for (const QLine line : {QLine(50, 10, 50, 90), QLine(20, 40, 180, 40)}) {
    const QImage soft = draw(true, 1, line);
    EXPECT_EQ(soft, draw(false, 1, line));
    const QPoint middle = (line.p1() + line.p2()) / 2;
    EXPECT_EQ(soft.pixelColor(middle), green);
    const QPoint beside = line.x1() == line.x2() ? middle + QPoint(1, 0) : middle + QPoint(0, 1);
    const QPoint before = line.x1() == line.x2() ? middle - QPoint(1, 0) : middle - QPoint(0, 1);
    EXPECT_EQ(soft.pixelColor(beside), QColor(Qt::white));
    EXPECT_EQ(soft.pixelColor(before), QColor(Qt::white));
  }
  EXPECT_NE(draw(true, 1, QLine(10, 10, 150, 80)), draw(false, 1, QLine(10, 10, 150, 80)));
  EXPECT_NE(draw(true, 4, QLine(20, 40, 180, 40)), draw(false, 4, QLine(20, 40, 180, 40)));
}

// However they are drawn, such lines cover the very pixels the pen strokes
// without antialiasing: either way round, a line of no length, at a scale
// of 1 and 2, shifted by the painter, and over what is already there.
TEST(GuiCanvas, OnePixelLinesAlongARowOrAColumnCoverThePixelsThePenStrokes) {
  const QColor green(0, 200, 0);
  const auto paint = [&](qreal scale, bool antialiased, QLine line, bool throughTheCanvas) {
    QImage image(QSize(200, 100) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(60, 0, 20, 100), Qt::blue);
    painter.translate(3, 2);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    if (throughTheCanvas) {
      QPainterCanvas canvas(painter);
      canvas.SelectPen(canvas.CreatePen(1, MakeColour(0, 200, 0)));
      canvas.Line(line.x1(), line.y1(), line.x2(), line.y2());
    } else {
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setPen(QPen(green, 1, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(line);
    }
    return image;
  };
  const QLine lines[] = {QLine(50, 10, 50, 90), QLine(50, 90, 50, 10), QLine(20, 40, 180, 40),
                         QLine(180, 40, 20, 40), QLine(70, 30, 70, 30), QLine(-5, 0, 5, 0)};
  for (const qreal scale : {1.0, 2.0}) {
    for (const bool antialiased : {false, true}) {
      for (const QLine& line : lines) {
        EXPECT_EQ(paint(scale, antialiased, line, true), paint(scale, antialiased, line, false))
            << "scale " << scale << (antialiased ? " antialiased " : " ") << line.x1() << "," << line.y1() << " to "
            << line.x2() << "," << line.y2();
      }
    }
  }
}

// Wide antialiased lines, the shape sheet's dots, nuts and barres, have the
// pixels of the pen's own stroke over whatever lies below them, drawn the
// first time or again elsewhere.
TEST(GuiCanvas, WideAntialiasedLinesHaveThePixelsOfThePensStroke) {
  struct Wide {
    QLine line;
    int width;
    Colour colour;
  };
  const Wide lines[] = {
      {QLine(40, 30, 41, 30), 13, MakeColour(200, 0, 0)},  {QLine(90, 52, 91, 52), 13, MakeColour(200, 0, 0)},
      {QLine(20, 70, 21, 70), 6, MakeColour(0, 0, 220)},   {QLine(60, 20, 160, 20), 13, MakeColour(20, 20, 20)},
      {QLine(30, 85, 130, 85), 13, MakeColour(20, 20, 20)}, {QLine(150, 10, 150, 90), 4, MakeColour(0, 150, 0)},
      {QLine(10, 10, 70, 60), 5, MakeColour(120, 60, 30)},  {QLine(120, 50, 120, 50), 9, MakeColour(255, 255, 0)},
      {QLine(195, 95, 230, 120), 8, MakeColour(0, 90, 90)},
  };
  const auto paint = [&](qreal scale, bool throughTheCanvas) {
    QImage image(QSize(200, 100) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(80, 0, 30, 100), QColor(220, 230, 240));
    painter.setPen(QColor(0, 0, 0));
    for (int x = 5; x < 200; x += 17) painter.drawLine(x, 0, x, 99);
    QPainterCanvas canvas(painter);
    for (const Wide& wide : lines) {
      if (throughTheCanvas) {
        const Canvas::PenId pen = canvas.CreatePen(wide.width, wide.colour);
        canvas.SelectPen(pen);
        canvas.Line(wide.line.x1(), wide.line.y1(), wide.line.x2(), wide.line.y2());
        canvas.DeletePen(pen);
      } else {
        painter.setPen(QPen(ToQColor(wide.colour), wide.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(wide.line);
      }
    }
    return image;
  };
  for (const qreal scale : {1.0, 2.0}) {
    EXPECT_EQ(paint(scale, true), paint(scale, false)) << "scale " << scale;
  }
}

TEST(GuiCanvas, ACanvasOnADeviceAloneMeasuresAndDrawsNothing) {
  QImage image = WhiteImage();
  QPainterCanvas canvas(image);
  ASSERT_TRUE(canvas.SelectFont(Font(-20)));
  canvas.TextOut(10, 10, "Hello");
  canvas.Line(0, 0, 100, 100);
  EXPECT_EQ(InkRows(image).first, -1);
  EXPECT_GT(canvas.Metrics().height, 0);
}

// Left-handed drawings reflect a text's extent as the screen measures it: on
// a proportional font, the mirrored text is the same glyphs, drawn where the
// plain one would be with its right edge on the reflected start.
TEST(GuiCanvas, AMirroredTextKeepsItsGlyphsAndEndsOnTheReflectedStart) {
  FontDescription proportional = Font(-20);
  proportional.face = "DejaVu Sans";
  const std::string text = "Wiii";
  QImage mirrored = WhiteImage();
  QImage plain = WhiteImage();
  int width = 0;
  int averages = 0;
  {
    QPainter painter(&mirrored);
    QPainterCanvas canvas(painter);
    ASSERT_TRUE(canvas.SelectFont(proportional));
    width = canvas.TextWidth(text);
    averages = static_cast<int>(text.size()) * canvas.Metrics().averageCharWidth;
    MirroredCanvas reflected(canvas, {0, 200});
    reflected.TextOut(20, 30, text);
  }
  {
    QPainter painter(&plain);
    QPainterCanvas canvas(painter);
    ASSERT_TRUE(canvas.SelectFont(proportional));
    canvas.TextOut(180 - width, 30, text);
  }
  // Measured, not counted in average characters.
  EXPECT_NE(width, averages);
  EXPECT_EQ(mirrored, plain);
  int lastInk = -1;
  for (int x = 0; x < mirrored.width(); ++x) {
    for (int y = 0; y < mirrored.height(); ++y) {
      if (mirrored.pixelColor(x, y) != Qt::white) lastInk = x;
    }
  }
  EXPECT_LE(lastInk, 180);
  EXPECT_GE(lastInk, 180 - 4);
}

}  // namespace
}  // namespace fretwise::gui
