#pragma once
#include <optional>
#include <string>

namespace fretwise {
struct Context;
class Canvas;
class FinderPicks;
struct FinderFrame;
struct TSettings;
}  // namespace fretwise

namespace fretwise::gui {

// What one paint of the finder puts on its two text lines.
struct FinderLines {
  bool drawn = false;                 // false: a tuning of no 4..12 strings; both lines keep their text
  std::string prompt;                 // the prompt line
  std::optional<std::string> result;  // empty: the result line keeps its text
  std::string also;                   // "Also: C/E, ...", the other readings; empty when none
};

// One paint of the chord finder: the fretboard with its string labels and
// position marks, and every string's pick label (or "X"), in the colours and
// spacings of settings (the context's, with the screen's look in place), on the frame fixed at creation. Draws
// nothing for a tuning outside 4..12 strings. Left-handed, the board is
// reflected across the window, the nut on the right. No Qt here: the window paints
// it through a QPainter canvas, the tests through a recorder.
FinderLines PaintFinder(const Context& ctx, const TSettings& settings, const FinderPicks& picks,
                        const FinderFrame& frame, Canvas& canvas);

}  // namespace fretwise::gui
