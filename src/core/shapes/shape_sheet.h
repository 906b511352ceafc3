#pragma once
#include "core/shapes/selection_shapes.h"
#include "core/shapes/shape_diagram.h"

namespace fretwise {

class Canvas;
struct TSettings;

// The printed sheet of chord diagrams that follows the view's blocks: on
// every sheet page its title, then as many rows of diagrams as the page holds
// between its borders (PageLeft, PageTop), at least one; at most ShapePages
// pages (0: all), the best shapes first; the dots hold the fingers when
// ShapeFingers is on.
struct ShapeSheetLayout {
  DiagramGeometry at;
  DiagramFlow flow;
  int perPage = 1;
  int pages = 1;  // one page at least: an empty list prints that no shape was found
};

// settings: with the display font's measures on the printing device.
ShapeSheetLayout LayOutShapeSheet(const TSettings& settings, const ShapeResult& shapes, int pageWidth,
                                  int pageHeight);

// Sheet page (1 .. layout.pages) in the device units of the layout.
void DrawShapeSheetPage(Canvas& canvas, const TSettings& settings, const ShapeResult& shapes,
                        const ShapeSheetLayout& layout, int page);

}  // namespace fretwise
