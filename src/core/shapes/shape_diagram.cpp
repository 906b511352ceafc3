#include "core/shapes/shape_diagram.h"

#include <algorithm>
#include <optional>

#include "core/colour/contrast.h"
#include "core/finder/pick_labels.h"
#include "core/model/note.h"
#include "core/platform/canvas.h"
#include "core/platform/mirrored_canvas.h"
#include "core/platform/translation.h"
#include "core/settings/settings.h"

namespace fretwise {

namespace {

constexpr int kMinRows = 4;
constexpr int kNutPen = 4;
constexpr int kGridPen = 1;
constexpr int kFramePen = 2;
constexpr int kPairGap = 3;  // between the two lines of a pair of strings

// Each byte counts as one CharWidth, so centring is exact for single-byte text in a fixed-pitch
// font.
int TextWidth(const TSettings& settings, std::string_view text) {
  return static_cast<int>(text.size()) * settings.CharWidth;
}

void CentredText(Canvas& canvas, const TSettings& settings, int cx, int cy, std::string_view text) {
  canvas.TextOut(cx - TextWidth(settings, text) / 2, cy - settings.LineHeight / 2, text);
}

Colour DotColour(const TSettings& settings, IntervalCode code) {
  const TNote note;
  const int index = DegreeColourIndex(note.IntervalName(code));
  // An interval without a colour index falls back to the font colour.
  return index >= 0 ? settings.IntervalColors[index] : settings.FontColor;
}

std::string DotLabel(const Shape& shape, std::size_t s, DiagramLabels labels) {
  if (labels == DiagramLabels::Fingers) return std::to_string(shape.fingers[s]);
  const TNote note;
  return std::string(note.IntervalName(shape.intervals[s]));
}

// The index of the first string of course k.
int FirstString(const Shape& shape, int k) { return shape.courseFirst.empty() ? k : shape.courseFirst[k]; }
int StringsOf(const Shape& shape, int k) {
  const int next = k + 1 < DiagramCourses(shape) ? FirstString(shape, k + 1) : static_cast<int>(shape.frets.size());
  return next - FirstString(shape, k);
}
// The course a string belongs to.
int CourseOf(const Shape& shape, int string) {
  int k = 0;
  while (k + 1 < DiagramCourses(shape) && FirstString(shape, k + 1) <= string) ++k;
  return k;
}

}  // namespace

int DiagramCourses(const Shape& shape) {
  return shape.courseFirst.empty() ? static_cast<int>(shape.frets.size()) : static_cast<int>(shape.courseFirst.size());
}

std::string ChordChart(const Shape& shape) {
  std::string chart;
  for (int k = 0; k < DiagramCourses(shape); ++k) {
    const int fret = shape.frets[FirstString(shape, k)];
    if (fret < 0) {
      chart += 'x';
    } else if (fret <= 9) {
      chart += static_cast<char>('0' + fret);
    } else {
      chart += '(' + std::to_string(fret) + ')';
    }
  }
  return chart;
}

std::string NoShapeText(int maxFret) {
  return Translated("Shapes", "No playable shape within %n frets", nullptr, maxFret);
}

int DiagramRows(const std::vector<Shape>& shapes) {
  int rows = kMinRows;
  for (const Shape& shape : shapes) rows = std::max(rows, shape.span);
  return rows;
}

int DiagramStartFret(const Shape& shape, int rows) {
  int highest = 0;
  for (const int fret : shape.frets) highest = std::max(highest, fret);
  // With 4 rows, x35553 reaches fret 5 and so starts at its lowest fret, 3, while x32010 starts at
  // 1. An all-open shape has highest 0 and also starts at 1, so lowestFret is used only when
  // something is fretted.
  return highest <= rows ? 1 : shape.lowestFret;
}

DiagramGeometry DiagramGeometryOf(const TSettings& settings, int strings, int rows) {
  // The minimums keep every measure positive even when the settings hold a zero font size.
  const int lh = std::max<int>(settings.LineHeight, 8);
  const int cw = std::max<int>(settings.CharWidth, 4);
  DiagramGeometry at;
  at.strings = std::max(strings, 1);
  at.rows = std::max(rows, kMinRows);
  // A dot holds three characters ("#11") or one line of text.
  at.dot = std::max(lh, 3 * cw) + 2;
  at.stringGap = at.dot + 2;
  at.fretGap = at.dot + lh / 2;
  at.left = 3 * cw;  // room for the starting fret's number
  at.gridTop = lh + lh / 2;
  const int chart = (at.strings + 2) * cw;  // the chord chart below, "(10)" in places
  // With line height 16 and character width 8, six strings give a dot of 26 and a string gap of
  // 28, so the width is 24 + 166 + 16 = 206; the chart would need only 64.
  at.width = at.left + std::max((at.strings - 1) * at.stringGap + at.dot, chart) + 2 * cw;
  at.height = at.gridTop + at.rows * at.fretGap + lh / 2 + lh + lh;
  return at;
}

DiagramFlow FlowDiagrams(const DiagramGeometry& at, int width) {
  DiagramFlow flow;
  flow.cellWidth = std::max(at.width, 1);
  flow.cellHeight = std::max(at.height, 1);
  // A width narrower than one cell still gets one column, which also keeps DiagramFlow from
  // dividing by zero.
  flow.columns = std::max(1, width / flow.cellWidth);
  return flow;
}

void DrawShapeDiagram(Canvas& device, const TSettings& settings, const DiagramGeometry& at, const Shape& shape,
                      int x, int y, DiagramLabels labels, bool selected) {
  // Left-handed, the diagram is reflected within its own cell: the lowest string on the right.
  std::optional<MirroredCanvas> mirrored;
  if (settings.LeftHanded) mirrored.emplace(device, Reflection{x, x + at.width});
  Canvas& canvas = mirrored ? static_cast<Canvas&>(*mirrored) : device;
  const int n = DiagramCourses(shape);
  const int x0 = x + at.left + at.dot / 2;
  const int gy = y + at.gridTop;
  const int gridRight = x0 + (n - 1) * at.stringGap;
  const int gridBottom = gy + at.rows * at.fretGap;
  const int start = DiagramStartFret(shape, at.rows);
  auto stringX = [&](int s) { return x0 + s * at.stringGap; };
  auto rowY = [&](int fret) { return gy + (fret - start) * at.fretGap + at.fretGap / 2; };

  {
    ScopedPen grid(canvas, kGridPen, settings.FretColor);
    grid.Select();
    for (int r = start == 1 ? 1 : 0; r <= at.rows; ++r) canvas.Line(x0, gy + r * at.fretGap, gridRight, gy + r * at.fretGap);
    ScopedPen strings(canvas, kGridPen, settings.StringColor);
    strings.Select();
    for (int k = 0; k < n; ++k) {
      canvas.Line(stringX(k), gy, stringX(k), gridBottom);
      // A pair of strings fretted as one: a doubled line.
      if (StringsOf(shape, k) > 1) canvas.Line(stringX(k) + kPairGap, gy, stringX(k) + kPairGap, gridBottom);
    }
    if (start == 1) {
      ScopedPen nut(canvas, kNutPen, settings.FontColor);
      nut.Select();
      canvas.Line(x0, gy, gridRight, gy);
    }
  }

  canvas.SetTextColour(settings.FontColor);
  if (start != 1) {
    const std::string number = std::to_string(start);
    canvas.TextOut(x0 - at.dot / 2 - TextWidth(settings, number) - settings.CharWidth / 2,
                   rowY(start) - settings.LineHeight / 2, number);
  }
  for (int k = 0; k < n; ++k) {
    const int fret = shape.frets[FirstString(shape, k)];
    if (fret < 0) CentredText(canvas, settings, stringX(k), y + settings.LineHeight / 2 + 1, "X");
    if (fret == 0) CentredText(canvas, settings, stringX(k), y + settings.LineHeight / 2 + 1, "O");
  }

  for (const std::optional<Barre>& barre : {shape.barre, shape.secondBarre}) {
    if (!barre) continue;
    ScopedPen bar(canvas, at.dot, settings.FontColor);
    bar.Select();
    const int by = rowY(barre->fret);
    canvas.Line(stringX(CourseOf(shape, barre->from)), by, stringX(CourseOf(shape, barre->to)), by);
  }
  auto under = [&](const std::optional<Barre>& barre, int fret, int s) {
    return barre && fret == barre->fret && s >= barre->from && s <= barre->to;
  };
  for (int k = 0; k < n; ++k) {
    const int s = FirstString(shape, k);
    const int fret = shape.frets[s];
    if (fret <= 0) continue;
    const bool barred = under(shape.barre, fret, s) || under(shape.secondBarre, fret, s);
    const Colour dot = barred ? settings.FontColor : DotColour(settings, shape.intervals[s]);
    if (!barred) canvas.Disc(stringX(k), rowY(fret), at.dot, dot);
    // Black or white ink, whichever reads on the dot or the barre.
    canvas.SetTextColour(ReadableInkOn(dot));
    CentredText(canvas, settings, stringX(k) + 1, rowY(fret), DotLabel(shape, s, labels));
  }

  canvas.SetTextColour(settings.FontColor);
  const std::string chart = ChordChart(shape);
  CentredText(canvas, settings, (x0 + gridRight) / 2, gridBottom + settings.LineHeight, chart);

  if (selected) {
    ScopedPen frame(canvas, kFramePen, settings.FontColor);
    frame.Select();
    const int right = x + at.width - settings.CharWidth;
    const int bottom = y + at.height - settings.LineHeight / 2;
    canvas.Line(x, y, right, y);
    canvas.Line(right, y, right, bottom);
    canvas.Line(right, bottom, x, bottom);
    canvas.Line(x, bottom, x, y);
  }
}

}  // namespace fretwise
