#pragma once
#include <optional>

namespace fretwise {

class Canvas;
struct KeptCalculation;
struct TSettings;

// The printed page a paint draws: the header and firstPageBlocks blocks on
// page 1, pageBlocks blocks on each later page, from the page borders.
struct PrintedPage {
  int page = 1;  // from 1
  int firstPageBlocks = 1;
  int pageBlocks = 1;
};

struct PaintOutcome {
  bool drawn = false;     // a calculation was drawn
  bool complete = false;  // ran to its end (not stopped after a page's quota)
  int contentHeight = 0;  // the final top: just below the last block drawn
  int contentWidth = 0;   // from the left edge to the right margin past the widest line or row of blocks
  int lineHeight = 0;     // of the display font on this canvas
};

// The view's layout on one canvas, the display font measured there.
struct ViewMeasures {
  int lineHeight = 0;
  int blockHeight = 0;  // 4 x lineHeight + strings x StringSpacing
  int blocks = 0;       // one per root string shown
};

// One paint of the fretboard view: draws the kept calculation (nothing before
// a Calculate or for an empty selection) with the header and the blocks, in
// the settings' font, colours and spacings, the marked shape framed. Only
// draws: the display font is selected into canvas and measured there, and
// nothing else changes. The host decides about its scroll bars from the
// content's size. On screen the blocks flow into as many columns as
// screenWidth holds when the Columns setting asks for it (0: one column).
PaintOutcome PaintFretboardView(const KeptCalculation& kept, const TSettings& settings, Canvas& canvas,
                                int screenWidth = 0);
// The same for a printed page: its share of the blocks, in one column.
PaintOutcome PaintFretboardView(const KeptCalculation& kept, const TSettings& settings, Canvas& canvas,
                                const PrintedPage& page);

// A cell of the view on screen, in the paint's coordinates.
struct CellBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Where string t's cell at fret slot fret of block (from 0, as drawn) shows
// on canvas when the screen paint lays the view out for screenWidth: the
// box a played shape's note is framed by, reflected on a left-handed board.
// Empty when nothing is drawn there.
std::optional<CellBox> ViewCellBox(const KeptCalculation& kept, const TSettings& settings, Canvas& canvas,
                                   int screenWidth, int block, int t, int fret);

// What the paint would lay out on canvas, without drawing; empty when it
// would draw nothing.
std::optional<ViewMeasures> MeasureFretboardView(const KeptCalculation& kept, const TSettings& settings,
                                                 Canvas& canvas);

// The screen width from the view's left edge to the wire after fret frets, in
// the display font on canvas: what the view keeps in sight beside the shapes panel.
int ViewWidthToFret(const TSettings& settings, Canvas& canvas, int frets);

}  // namespace fretwise
