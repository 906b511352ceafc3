#pragma once
#include <string>
#include <vector>

#include "core/shapes/shape.h"

namespace fretwise {

class Canvas;
struct TSettings;

// What a diagram's dots hold.
enum class DiagramLabels { Intervals, Fingers };

// The measures of one chord diagram, in device units, from the display
// font's LineHeight and CharWidth, so that the diagrams scale with the font.
struct DiagramGeometry {
  int strings = 0;
  int rows = 4;          // frets drawn
  int stringGap = 0;     // between neighbouring strings
  int fretGap = 0;       // between neighbouring frets
  int dot = 0;           // diameter of a fretted note's dot
  int left = 0;          // from the diagram's left edge to its first string
  int gridTop = 0;       // from the diagram's top to the nut or first fret line
  int width = 0;         // the whole diagram with its margins
  int height = 0;
};

// rows: frets drawn, at least 4 and at least every shape's span; strings:
// the courses drawn.
DiagramGeometry DiagramGeometryOf(const TSettings& settings, int strings, int rows);
// The courses a shape's diagram draws.
int DiagramCourses(const Shape& shape);
// The rows that show every shape of the list.
int DiagramRows(const std::vector<Shape>& shapes);

// One diagram with its top-left corner at (x, y): vertical strings in tuning
// order, one a course (a pair drawn as a doubled line), horizontal frets, a bold nut when the shape lies within the first
// rows frets and the starting fret's number beside it otherwise, X and O
// above muted and open strings, a dot per fretted note in its interval's
// colour holding the interval name or the finger, the barre as one bar, and
// the chord chart below. selected draws a frame around it. Left-handed, it is
// drawn reflected within its width, the lowest string on the right.
void DrawShapeDiagram(Canvas& canvas, const TSettings& settings, const DiagramGeometry& at, const Shape& shape,
                      int x, int y, DiagramLabels labels, bool selected);

// The first fret a diagram's top row stands for: 1 when the shape fits the
// first rows frets, otherwise its lowest fretted fret.
int DiagramStartFret(const Shape& shape, int rows);

// The frets in chord-chart order, one a course: "x32010" (also on the
// 12-string), "(10)" for frets above 9.
std::string ChordChart(const Shape& shape);

// "No playable shape within N frets".
std::string NoShapeText(int maxFret);

// Diagrams flowing in rows across a width: how many fit a row (at least one),
// and where diagram i stands relative to the sheet's top-left corner.
struct DiagramFlow {
  int columns = 1;
  int cellWidth = 0;
  int cellHeight = 0;
  int X(int i) const { return (i % columns) * cellWidth; }
  int Y(int i) const { return (i / columns) * cellHeight; }
  int Rows(int count) const { return (count + columns - 1) / columns; }
};
DiagramFlow FlowDiagrams(const DiagramGeometry& at, int width);

}  // namespace fretwise
