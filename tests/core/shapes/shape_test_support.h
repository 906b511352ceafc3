#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/model/fretboard.h"
#include "core/model/note.h"
#include "core/shapes/shape_diagram.h"
#include "core/shapes/shape_search.h"

namespace fretwise::shape_test {

// The starter catalogue's definitions the tests name.
inline constexpr std::string_view kStandard = "6 E2 A2 D3 G3 B3 E4";
// Each pair of neighbours shares a pitch class, an octave apart or in unison, and is fretted as
// one course.
inline constexpr std::string_view kTwelveString = "12 E2 E3 A2 A3 D3 D4 G3 G4 B3 B3 E4 E4";

inline std::string Chart(const Shape& shape) { return ChordChart(shape); }

inline std::vector<Shape> Shapes(std::string_view key, std::string_view structure, std::string_view tuning,
                                 ShapeOptions options = {}) {
  const TNote note;
  IntervalList intervals;
  note.ParseIntervalList(structure, intervals);
  return SearchShapes(note.ParseNote(key), intervals, TFretboard(tuning), options).shapes;
}

// 1-based place of the shape with this chart in the list; 0 when absent.
inline int PlaceOf(const std::vector<Shape>& shapes, std::string_view chart) {
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (Chart(shapes[i]) == chart) return static_cast<int>(i) + 1;
  }
  return 0;
}

// The pointer refers into the given list, so the list must outlive it and must not be a temporary;
// null when the chart is absent.
inline const Shape* Find(const std::vector<Shape>& shapes, std::string_view chart) {
  const int place = PlaceOf(shapes, chart);
  return place > 0 ? &shapes[place - 1] : nullptr;
}

}  // namespace fretwise::shape_test
