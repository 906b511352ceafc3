#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <tuple>

#include "core/colour/contrast.h"
#include "core/settings/settings.h"
#include "core/shapes/selection_shapes.h"
#include "core/shapes/shape_diagram.h"
#include "core/shapes/shape_sheet.h"
#include "shape_test_support.h"
#include "support/mirror_check.h"
#include "support/recording_canvas.h"

namespace fretwise {
namespace {

using namespace shape_test;
using fretwise::testing::RecordingCanvas;

TSettings Measured(int lineHeight, int charWidth) {
  TSettings settings;
  settings.LineHeight = static_cast<std::int16_t>(lineHeight);
  settings.CharWidth = static_cast<std::int16_t>(charWidth);
  // A different first component for each index lets a recorded pen be traced back to its interval
  // colour.
  for (int i = 0; i < 16; ++i) settings.IntervalColors[i] = MakeColour(10 * i, 0, 0);
  return settings;
}

TEST(ShapeDiagram, GrowsWithTheFont) {
  const DiagramGeometry small = DiagramGeometryOf(Measured(15, 8), 6, 4);
  const DiagramGeometry large = DiagramGeometryOf(Measured(30, 16), 6, 4);
  EXPECT_GT(large.width, small.width);
  EXPECT_GT(large.height, small.height);
  EXPECT_GT(large.dot, small.dot);
  // A dot holds the longest interval name.
  EXPECT_GE(small.dot, 3 * 8);
}

TEST(ShapeDiagram, DrawsMarksDotsInTheirColoursTheBarreAndTheChart) {
  const TSettings settings = Measured(16, 8);
  const auto c = Shapes("C", "1 3 5", kStandard);
  const Shape& open = *Find(c, "x32010");
  const DiagramGeometry at = DiagramGeometryOf(settings, 6, 4);
  RecordingCanvas canvas;
  DrawShapeDiagram(canvas, settings, at, open, 0, 0, DiagramLabels::Intervals, false);
  EXPECT_EQ(canvas.TextsEqual("X").size(), 1u);
  EXPECT_EQ(canvas.TextsEqual("O").size(), 2u);
  EXPECT_EQ(canvas.TextsEqual("1").size(), 2u);  // C3 and C4
  EXPECT_EQ(canvas.TextsEqual("3").size(), 1u);  // E3; the open E4 has no dot
  EXPECT_EQ(canvas.TextsEqual("x32010").size(), 1u);
  std::set<Colour> dots;
  for (const auto& disc : canvas.Discs()) {
    EXPECT_EQ(disc.diameter, at.dot);
    dots.insert(disc.colour);
  }
  EXPECT_EQ(dots, (std::set<Colour>{settings.IntervalColors[0], settings.IntervalColors[2]}));
  EXPECT_TRUE(canvas.PensReleased());

  RecordingCanvas fingers;
  DrawShapeDiagram(fingers, settings, at, open, 0, 0, DiagramLabels::Fingers, false);
  for (const char* finger : {"1", "2", "3"}) EXPECT_EQ(fingers.TextsEqual(finger).size(), 1u) << finger;

  // Up the neck: the starting fret's number beside the grid, no nut.
  const auto e = Shapes("E", "1 3 5", kStandard);
  const Shape& high = *Find(e, "x79997");
  EXPECT_EQ(DiagramStartFret(high, 4), 7);
  EXPECT_EQ(DiagramStartFret(open, 4), 1);
  RecordingCanvas barre;
  DrawShapeDiagram(barre, settings, at, high, 0, 0, DiagramLabels::Intervals, false);
  EXPECT_EQ(barre.TextsEqual("7").size(), 1u);
  ASSERT_TRUE(high.barre.has_value());
  int bars = 0;
  for (const auto& stroke : barre.Strokes()) {
    if (stroke.pen >= 0 && barre.Pens()[stroke.pen].width == at.dot && stroke.x2 - stroke.x1 > at.stringGap) ++bars;
  }
  EXPECT_EQ(bars, 1);
}

// On the dark look's light dots and light barre, as on the light look's,
// each finger number takes the ink that reads best: 4.5:1 where black or
// white reaches it.
TEST(ShapeDiagram, FingerNumbersReadOnTheirDotsAndBarres) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    TSettings settings = Measured(16, 8);
    settings.IntervalColors = dark ? TSettings{}.DarkIntervalColors : TSettings{}.IntervalColors;
    settings.FontColor = dark ? MakeColour(230, 230, 230) : MakeColour(0, 0, 0);
    const DiagramGeometry at = DiagramGeometryOf(settings, 6, 4);
    for (const auto& [key, structure, chart] :
         {std::tuple("C", "1 3 5", "x32010"), std::tuple("F", "1 3 5", "133211"), std::tuple("C", "1 3 5 6", "x35555"),
          std::tuple("C", "1 b3 5 b7 9", "x31333")}) {
      SCOPED_TRACE(chart);
      const auto shapes = Shapes(key, structure, kStandard);
      const Shape* shape = Find(shapes, chart);
      ASSERT_NE(shape, nullptr);
      RecordingCanvas canvas;
      DrawShapeDiagram(canvas, settings, at, *shape, 0, 0, DiagramLabels::Fingers, false);
      int labels = 0;
      for (const auto& text : canvas.Texts()) {
        // Its dot, or else the barre it sits on; other texts are no finger's.
        std::optional<Colour> under;
        for (const auto& disc : canvas.Discs()) {
          if (std::abs(disc.x - text.x) <= at.dot && std::abs(disc.y - text.y) <= at.dot) under = disc.colour;
        }
        for (const auto& stroke : canvas.Strokes()) {
          const bool bar = stroke.pen >= 0 && canvas.Pens()[stroke.pen].width == at.dot;
          if (!under && bar && std::abs(stroke.y1 - text.y) <= at.dot && text.x >= stroke.x1 - at.dot &&
              text.x <= stroke.x2 + at.dot) {
            under = settings.FontColor;
          }
        }
        if (!under) continue;
        ++labels;
        const double best =
            std::max(ContrastRatio(*under, MakeColour(0, 0, 0)), ContrastRatio(*under, MakeColour(255, 255, 255)));
        EXPECT_GE(ContrastRatio(text.colour, *under), std::min(4.5, best)) << text.text;
      }
      EXPECT_GT(labels, 0);
    }
  }
}

// A 12-string draws its six pairs, each as a doubled line, and its chart
// course by course; a second finger's barre is drawn as a bar of its own.
TEST(ShapeDiagram, DrawsEachCourseOnceAndEveryBarre) {
  const TSettings settings = Measured(16, 8);
  const auto c = Shapes("C", "1 3 5", kTwelveString);
  const Shape& open = *Find(c, "x32010");
  EXPECT_EQ(open.frets.size(), 12u);
  const DiagramGeometry at = DiagramGeometryOf(settings, DiagramCourses(open), 4);
  RecordingCanvas canvas;
  DrawShapeDiagram(canvas, settings, at, open, 0, 0, DiagramLabels::Intervals, false);
  EXPECT_EQ(canvas.TextsEqual("X").size(), 1u);
  EXPECT_EQ(canvas.TextsEqual("O").size(), 2u);
  EXPECT_EQ(canvas.Discs().size(), 3u);
  EXPECT_EQ(canvas.TextsEqual("x32010").size(), 1u);
  int upright = 0;
  for (const auto& stroke : canvas.Strokes()) upright += stroke.x1 == stroke.x2 ? 1 : 0;
  EXPECT_EQ(upright, 12);  // six pairs

  const auto sixth = Shapes("C", "1 3 5 6", kStandard);
  const Shape& ring = *Find(sixth, "x35555");
  const DiagramGeometry six = DiagramGeometryOf(settings, 6, 4);
  RecordingCanvas bars;
  DrawShapeDiagram(bars, settings, six, ring, 0, 0, DiagramLabels::Fingers, false);
  int wide = 0;
  for (const auto& stroke : bars.Strokes()) {
    if (stroke.pen >= 0 && bars.Pens()[stroke.pen].width == six.dot && stroke.x2 - stroke.x1 > six.stringGap) ++wide;
  }
  EXPECT_EQ(wide, 1);
  EXPECT_EQ(bars.TextsEqual("3").size(), 5u);  // the ring finger on four strings, and the starting fret
}

TEST(ShapeDiagram, TheTitleNamesTheCapo) {
  ShapeResult result;
  result.KeyText = "C";
  result.ChordName = "maj";
  result.TuningName = "Standard";
  EXPECT_EQ(ShapeSheetTitle(result), "Shapes of C maj on Standard");
  result.Capo = 2;
  EXPECT_EQ(ShapeSheetTitle(result), "Shapes of C maj on Standard, capo 2");
}

TEST(ShapeDiagram, APrintoutTakesTheBestPagesWithTheFingersWhenAsked) {
  TSettings settings = Measured(16, 8);
  settings.PageLeft = 30;
  settings.PageTop = 30;
  ShapeResult result;
  result.Fretboard = TFretboard(kStandard);
  result.Shapes = Shapes("C", "1 3 5", kStandard);
  const ShapeSheetLayout all = LayOutShapeSheet(settings, result, 600, 800);
  ASSERT_GT(all.pages, 1);
  settings.ShapePages = 1;
  EXPECT_EQ(LayOutShapeSheet(settings, result, 600, 800).pages, 1);

  RecordingCanvas intervals;
  DrawShapeSheetPage(intervals, settings, result, LayOutShapeSheet(settings, result, 600, 800), 1);
  settings.ShapeFingers = 1;
  RecordingCanvas fingers;
  DrawShapeSheetPage(fingers, settings, result, LayOutShapeSheet(settings, result, 600, 800), 1);
  // The 5ths named on the dots give way to finger numbers.
  EXPECT_LT(fingers.TextsEqual("5").size(), intervals.TextsEqual("5").size());
  EXPECT_GT(fingers.TextsEqual("2").size(), intervals.TextsEqual("2").size());
}

TEST(ShapeDiagram, FlowsAsManyAsFitARow) {
  const DiagramGeometry at = DiagramGeometryOf(Measured(16, 8), 6, 4);
  // One column remains even where less than a whole diagram fits.
  EXPECT_EQ(FlowDiagrams(at, at.width - 1).columns, 1);
  const DiagramFlow three = FlowDiagrams(at, 3 * at.width + 5);
  EXPECT_EQ(three.columns, 3);
  // Places count from 0, so 4 is row 1, column 1 of three columns; seven diagrams need 3 rows, the
  // last with one.
  EXPECT_EQ(three.X(4), at.width);
  EXPECT_EQ(three.Y(4), at.height);
  EXPECT_EQ(three.Rows(7), 3);
  EXPECT_EQ(NoShapeText(15), "No playable shape within 15 frets");
}

// Left-handed, a diagram is its right-handed self reflected within its own
// cell: the lowest string on the right, the starting fret's number beside it,
// every text readable at the reflected place.
TEST(ShapeDiagram, LeftHandedIsTheMirrorImageWithinItsCell) {
  const TSettings rightHanded = Measured(16, 8);
  TSettings leftHanded = rightHanded;
  leftHanded.LeftHanded = 1;
  const auto c = Shapes("C", "1 3 5", kStandard);
  const auto e = Shapes("E", "1 3 5", kStandard);
  struct Case {
    const char* what;
    const Shape& shape;
    bool selected;
  } const cases[] = {
      {"open, muted and fretted strings", *Find(c, "x32010"), false},
      {"a barre up the neck, selected", *Find(e, "x79997"), true},
  };
  const DiagramGeometry at = DiagramGeometryOf(rightHanded, 6, 4);
  // The cell lies away from the origin, so a reflection about anything but the cell itself would
  // show.
  const int x = 3 * at.width;
  const int y = 2 * at.height;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    RecordingCanvas plain;
    RecordingCanvas mirrored;
    DrawShapeDiagram(plain, rightHanded, at, k.shape, x, y, DiagramLabels::Intervals, k.selected);
    DrawShapeDiagram(mirrored, leftHanded, at, k.shape, x, y, DiagramLabels::Intervals, k.selected);
    EXPECT_THAT(testing::MirrorFaults(plain, mirrored, {x, x + at.width}, 8), ::testing::IsEmpty());
    // Both shapes mute the lowest string: its X stands in the right half.
    ASSERT_EQ(mirrored.TextsEqual("X").size(), 1u);
    EXPECT_GT(mirrored.TextsEqual("X")[0].x, x + at.width / 2);
    for (const auto& stroke : mirrored.Strokes()) {
      // A stroke may run from right to left, so its ends are ordered before they are compared.
      EXPECT_GE(std::min(stroke.x1, stroke.x2), x);
      EXPECT_LE(std::max(stroke.x1, stroke.x2), x + at.width);
    }
  }
}

}  // namespace
}  // namespace fretwise
