#pragma once
#include <optional>

namespace fretwise {

struct Context;
class Canvas;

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

// One paint of the fretboard view: draws the selection of the last Calculate,
// searched again so that an edited settings file or STRICT shows, with the
// header and the blocks (a page's share of them while printing). Only draws:
// the display font is selected into canvas and measured there, and nothing
// else changes. The host decides about its scroll bars from the content's
// size. On screen the blocks flow into as many columns as screenWidth holds
// when the Columns setting asks for it (0: one column); the printout always
// has one column.
PaintOutcome PaintFretboardView(const Context& ctx, Canvas& canvas, int screenWidth = 0);

// What the paint would lay out on canvas, without drawing; empty when it
// would draw nothing (no Calculate yet, or an empty selection).
std::optional<ViewMeasures> MeasureFretboardView(const Context& ctx, Canvas& canvas);

}  // namespace fretwise
