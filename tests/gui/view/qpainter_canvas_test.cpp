// The QPainter canvas: fonts built from their descriptions, text placed by its
// top-left corner, pens, lines and discs.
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

// A disc fills its diameter around the pixel asked for, in its own colour,
// on a plain painter and on an antialiased one (the shapes panel's), and
// leaves the painter's pen and brush as they were.
TEST(GuiCanvas, ADiscIsFilledAroundItsCentreAndNothingBeyond) {
  const QColor red(200, 0, 0);
  struct Case {
    QPoint centre;
    int diameter;
  } const cases[] = {{{40, 30}, 13}, {{120, 60}, 20}, {{10, 90}, 6}};
  for (const bool antialiased : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << (antialiased ? "antialiased " : "") << c.diameter);
      QImage image = WhiteImage();
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing, antialiased);
      painter.setBrush(Qt::green);
      QPainterCanvas canvas(painter);
      const Canvas::PenId pen = canvas.CreatePen(1, MakeColour(0, 0, 255));
      canvas.SelectPen(pen);
      canvas.Disc(c.centre.x(), c.centre.y(), c.diameter, MakeColour(200, 0, 0));
      EXPECT_EQ(painter.brush().color(), QColor(Qt::green));
      canvas.Line(0, 0, 5, 0);
      painter.end();

      const int inner = c.diameter / 2 - 1;
      for (const QPoint step : {QPoint(0, 0), QPoint(inner, 0), QPoint(-inner, 0), QPoint(0, inner), QPoint(0, -inner)}) {
        EXPECT_EQ(image.pixelColor(c.centre + step), red) << step.x() << "," << step.y();
      }
      // Round: the corners of its square stay white, as does all past its edge.
      const int outer = c.diameter / 2 + 2;
      for (const QPoint step : {QPoint(outer, 0), QPoint(-outer, 0), QPoint(0, outer), QPoint(0, -outer),
                                QPoint(outer - 2, outer - 2), QPoint(2 - outer, 2 - outer)}) {
        const QPoint at = c.centre + step;
        if (image.rect().contains(at)) {
          EXPECT_EQ(image.pixelColor(at), QColor(Qt::white)) << step.x() << "," << step.y();
        }
      }
      // The pen drew the line after it, not the disc's colour.
      EXPECT_EQ(image.pixelColor(2, 0), QColor(0, 0, 255));
    }
  }
}

// Wide lines, the shape sheet's barres and nuts, cover their width along
// their whole length, round at the ends, slanted or not.
TEST(GuiCanvas, AWideLineCoversItsWidthFromEndToEnd) {
  for (const bool antialiased : {false, true}) {
    SCOPED_TRACE(antialiased ? "antialiased" : "plain");
    QImage image = WhiteImage();
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing, antialiased);
      QPainterCanvas canvas(painter);
      const Canvas::PenId pen = canvas.CreatePen(13, MakeColour(20, 20, 20));
      canvas.SelectPen(pen);
      canvas.Line(40, 30, 160, 30);
      canvas.Line(20, 60, 80, 90);
      canvas.DeletePen(pen);
    }
    const QColor ink(20, 20, 20);
    for (const int x : {40, 100, 160}) {
      for (const int y : {25, 30, 34}) EXPECT_EQ(image.pixelColor(x, y), ink) << x << "," << y;
    }
    // The round end reaches past the end along the line, not at its corners.
    EXPECT_EQ(image.pixelColor(36, 30), ink);
    EXPECT_EQ(image.pixelColor(34, 24), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(100, 40), QColor(Qt::white));
    for (const QPoint along : {QPoint(20, 60), QPoint(50, 75), QPoint(80, 90)}) {
      EXPECT_EQ(image.pixelColor(along), ink) << along.x();
    }
    EXPECT_EQ(image.pixelColor(50, 90), QColor(Qt::white));
  }
}

TEST(GuiCanvas, ACanvasOnADeviceAloneMeasuresAndDrawsNothing) {
  QImage image = WhiteImage();
  QPainterCanvas canvas(image);
  ASSERT_TRUE(canvas.SelectFont(Font(-20)));
  canvas.TextOut(10, 10, "Hello");
  canvas.Line(0, 0, 100, 100);
  canvas.Disc(50, 50, 20, MakeColour(0, 0, 0));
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
