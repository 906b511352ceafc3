#include "core/shapes/shape_sheet.h"

#include <algorithm>

#include "core/platform/canvas.h"
#include "core/shapes/courses.h"
#include "core/settings/settings.h"

namespace fretwise {

namespace {

constexpr int kTitleLines = 2;

}  // namespace

ShapeSheetLayout LayOutShapeSheet(const TSettings& settings, const ShapeResult& shapes, int pageWidth,
                                  int pageHeight) {
  ShapeSheetLayout layout;
  layout.at = DiagramGeometryOf(settings, static_cast<int>(CoursesOf(shapes.Fretboard).size()), DiagramRows(shapes.Shapes));
  layout.flow = FlowDiagrams(layout.at, pageWidth - 2 * settings.PageLeft);
  const int room = pageHeight - 2 * settings.PageTop - kTitleLines * settings.LineHeight;
  const int rows = std::max(1, room / layout.flow.cellHeight);
  layout.perPage = rows * layout.flow.columns;
  const int count = static_cast<int>(shapes.Shapes.size());
  layout.pages = std::max(1, (count + layout.perPage - 1) / layout.perPage);
  if (settings.ShapePages > 0) layout.pages = std::min<int>(layout.pages, settings.ShapePages);
  return layout;
}

void DrawShapeSheetPage(Canvas& canvas, const TSettings& settings, const ShapeResult& shapes,
                        const ShapeSheetLayout& layout, int page) {
  canvas.SetTextColour(settings.FontColor);
  canvas.TextOut(settings.PageLeft, settings.PageTop, ShapeSheetTitle(shapes));
  const int top = settings.PageTop + kTitleLines * settings.LineHeight;
  if (shapes.Shapes.empty()) {
    canvas.TextOut(settings.PageLeft, top, NoShapeText(shapes.MaxFret));
    return;
  }
  const int first = (page - 1) * layout.perPage;
  const int last = std::min(first + layout.perPage, static_cast<int>(shapes.Shapes.size()));
  for (int i = first; i < last; ++i) {
    DrawShapeDiagram(canvas, settings, layout.at, shapes.Shapes[i], settings.PageLeft + layout.flow.X(i - first),
                     top + layout.flow.Y(i - first),
                     settings.ShapeFingers != 0 ? DiagramLabels::Fingers : DiagramLabels::Intervals, false);
  }
}

}  // namespace fretwise
