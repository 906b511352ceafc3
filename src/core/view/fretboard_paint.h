#pragma once

namespace fretwise {

struct Context;
class Canvas;

struct PaintOutcome {
  bool drawn = false;        // a calculation was drawn
  bool complete = false;     // ran to its end (not stopped after a page's quota)
  int contentHeight = 0;     // the final top: just below the last block drawn
};

// One paint of the fretboard view: measures the font, runs the search, draws
// the header and the blocks (a page's share of them while printing) and, when
// it ran to its end, finishes the play list. The host decides about its scroll
// bar from contentHeight.
PaintOutcome PaintFretboardView(Context& ctx, Canvas& canvas);

}  // namespace fretwise
