#pragma once
#include <array>
#include <string_view>

#include "core/platform/reflection.h"

namespace fretwise {

struct TSettings;

// What a drawing reads of the shared settings as they are now.
struct FinderSpacing {
  int FretSpacing = 30;
  int StringSpacing = 30;
  int CharWidth = 10;
  int LineHeight = 15;
  bool LeftHanded = false;  // the board reflected across the window, the nut on the right
};
FinderSpacing SpacingOf(const TSettings& settings);

// A rectangle in client pixels; right and bottom lie just outside it.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// What the finder window fixes when it is built, from the spacings of that
// moment; later changes of the settings leave these alone.
struct FinderFrame {
  int StringCount = 0;
  int TopMargin = 0;    // StringSpacing
  int LeftMargin = 20;
  int LabelWidth = 0;   // 8 x CharWidth + FretSpacing
  int HitHalfBand = 0;  // StringSpacing / 4
  int Width = 0;        // LeftMargin + 12 x FretSpacing + LabelWidth
  int Height = 0;       // 2 x StringSpacing + StringCount x StringSpacing + 4 x LineHeight, or to AlsoLine's bottom
  PixelRect ResultLine;
  PixelRect PromptLine;
  PixelRect AlsoLine;  // the other readings of the picks, under the prompt
};
FinderFrame MakeFinderFrame(int stringCount, const FinderSpacing& atCreation);

// One roman position mark under the last string.
struct PositionMark {
  std::string_view text;
  int x = 0;  // left edge, centred on its fret line
};

// The finder's drawing and hit-test arithmetic: the frame fixed at creation
// with the spacings in effect now. Every division truncates toward zero.
// Positions are the right-handed board's; a left-handed window shows them
// reflected across its width (ScreenX), and the hit tests take screen points.
class FinderGeometry {
 public:
  FinderGeometry(const FinderFrame& frame, const FinderSpacing& now) : frame_(frame), now_(now) {}

  const FinderFrame& Frame() const { return frame_; }
  const FinderSpacing& Spacing() const { return now_; }

  // x of the nut line: LeftMargin + LabelWidth.
  int NutX() const;
  // y of string s (1 at the top).
  int StringY(int s) const;
  // x of fret line i (0 = the nut).
  int FretLineX(int i) const;
  // Centre x of fret position f; position 0, left of the nut, is the open string.
  int PositionCentre(int f) const;
  // The band repainted for string s, on screen: from one position before the
  // nut to the creation-time width, half a string spacing above and below the line.
  PixelRect Band(int s) const;

  // The reflection a left-handed window draws through: across its width.
  Reflection Mirror() const { return {0, frame_.Width}; }
  // Where a board x shows on screen, and the board x a screen x shows (the same reflection).
  int ScreenX(int x) const { return now_.LeftHanded ? Mirror().X(x) : x; }

  // Bottom end of the fret lines: one pixel below the last string.
  int FretLineBottom() const;
  // Right end of the string lines: half a position past fret line 11.
  int StringLineRight() const;
  // Top of a text centred on string s's line (string and pick labels).
  int LabelTop(int s) const;
  // Left edge of a label of length characters centred on position f.
  int LabelLeft(int f, int length) const;
  // Top of the position marks, half a line below the last string.
  int MarksTop() const;
  std::array<PositionMark, 4> PositionMarks() const;

  // String 1..StringCount whose band holds the screen point, -1 outside the
  // fretboard or between bands.
  int StringAt(int x, int y) const;
  // Fret position 0..11 whose column holds the point (a point on a fret line
  // belongs to the lower position), -1 outside the fretboard.
  int FretAt(int x, int y) const;

 private:
  bool OnBoard(int x, int y) const;

  FinderFrame frame_;
  FinderSpacing now_;
};

}  // namespace fretwise
