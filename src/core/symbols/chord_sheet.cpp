#include "core/symbols/chord_sheet.h"

#include <algorithm>

#include "core/platform/canvas.h"
#include "core/settings/settings.h"

namespace fretwise {

namespace {

constexpr int kTitleLines = 3;  // the title, the subtitle and a blank line

std::vector<Shape> ShapesOf(const ChordSheet& sheet) {
  std::vector<Shape> shapes;
  for (const SheetChord& chord : sheet.chords) shapes.push_back(chord.shape);
  return shapes;
}

}  // namespace

ChordSheetLayout LayOutChordSheet(const TSettings& settings, const ChordSheet& sheet, int pageWidth, int pageHeight) {
  ChordSheetLayout layout;
  layout.at = DiagramGeometryOf(settings, sheet.courses, DiagramRows(ShapesOf(sheet)));
  layout.flow = FlowDiagrams(layout.at, pageWidth - 2 * settings.PageLeft);
  // The name above each diagram.
  layout.flow.cellHeight += settings.LineHeight;
  const int room = pageHeight - 2 * settings.PageTop - kTitleLines * settings.LineHeight;
  layout.perPage = std::max(1, room / std::max(1, layout.flow.cellHeight)) * layout.flow.columns;
  const int count = static_cast<int>(sheet.chords.size());
  layout.pages = std::max(1, (count + layout.perPage - 1) / layout.perPage);
  return layout;
}

void DrawChordSheetPage(Canvas& canvas, const TSettings& settings, const ChordSheet& sheet,
                        const ChordSheetLayout& layout, int page) {
  canvas.SetTextColour(settings.FontColor);
  canvas.TextOut(settings.PageLeft, settings.PageTop, sheet.title);
  canvas.TextOut(settings.PageLeft, settings.PageTop + settings.LineHeight, sheet.subtitle);
  const int top = settings.PageTop + kTitleLines * settings.LineHeight;
  const int first = (page - 1) * layout.perPage;
  const int last = std::min(first + layout.perPage, static_cast<int>(sheet.chords.size()));
  const DiagramLabels labels = settings.ShapeFingers != 0 ? DiagramLabels::Fingers : DiagramLabels::Intervals;
  for (int i = first; i < last; ++i) {
    const int x = settings.PageLeft + layout.flow.X(i - first);
    const int y = top + layout.flow.Y(i - first);
    canvas.SetTextColour(settings.FontColor);
    canvas.TextOut(x + layout.at.left, y, sheet.chords[i].name);
    DrawShapeDiagram(canvas, settings, layout.at, sheet.chords[i].shape, x, y + settings.LineHeight, labels, false);
  }
}

}  // namespace fretwise
