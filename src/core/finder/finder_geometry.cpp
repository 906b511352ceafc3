/*
 * Computes where the finder draws its fretboard and text, and which string and position a mouse
 * point hits. MakeFinderFrame derives margins, window size and text lines from the spacing at
 * creation; the FinderGeometry methods combine that frame with the current spacing in now_.
 * Positions are worked out for a right-handed board, and Band, StringAt and FretAt pass x through
 * ScreenX for the mirrored one. Drawing and hit testing share NutX, StringY and FretLineX, so a
 * change there moves both.
 */
#include "core/finder/finder_geometry.h"

#include <algorithm>

#include "core/model/note_types.h"
#include "core/settings/settings.h"

namespace fretwise {

namespace {

constexpr int kLastFretLine = kFrets - 1;

// The roman marks and the fret lines they stand on.
struct RomanMark {
  std::string_view text;
  int line;
};
constexpr std::array<RomanMark, 4> kMarks = {{{"III", 3}, {"V", 5}, {"VII", 7}, {"IX", 9}}};

}  // namespace

FinderSpacing SpacingOf(const TSettings& settings) {
  return {settings.FretSpacing, settings.StringSpacing, settings.CharWidth, settings.LineHeight,
          settings.LeftHanded != 0};
}

FinderFrame MakeFinderFrame(int stringCount, const FinderSpacing& atCreation) {
  const int fs = atCreation.FretSpacing;
  const int ss = atCreation.StringSpacing;
  const int cw = atCreation.CharWidth;
  const int lh = atCreation.LineHeight;
  FinderFrame frame;
  frame.StringCount = stringCount;
  frame.TopMargin = ss;
  frame.LabelWidth = 8 * cw + fs;
  frame.HitHalfBand = ss / 4;
  frame.Width = frame.LeftMargin + 12 * fs + frame.LabelWidth;
  // The "Also" line below ends at (stringCount + 1) * ss + 4 * lh + 14, so this height is enough
  // from a string spacing of 14 up; below that the line's bottom decides.
  frame.Height = 2 * ss + stringCount * ss + 4 * lh;
  const int left = frame.LeftMargin;
  const int resultTop = frame.TopMargin + stringCount * ss + lh;
  const int promptTop = frame.TopMargin + stringCount * ss + 2 * lh + 5;
  frame.ResultLine = {left, resultTop, left + 80 * cw, resultTop + lh + 4};
  frame.PromptLine = {left, promptTop, left + 80 * cw, promptTop + lh + 4};
  const int alsoTop = promptTop + lh + 5;
  frame.AlsoLine = {left, alsoTop, left + 80 * cw, alsoTop + lh + 4};
  // Room under the prompt for it at any spacing the settings allow.
  frame.Height = std::max(frame.Height, frame.AlsoLine.bottom);
  return frame;
}

int FinderGeometry::NutX() const { return frame_.LeftMargin + frame_.LabelWidth; }

int FinderGeometry::StringY(int s) const { return frame_.TopMargin + (s - 1) * now_.StringSpacing; }

int FinderGeometry::FretLineX(int i) const { return NutX() + i * now_.FretSpacing; }

// Position 0 lies left of the nut: with a fret spacing of 40 its centre is NutX() - 20, and that
// of position 1 is NutX() + 20.
int FinderGeometry::PositionCentre(int f) const {
  return NutX() - now_.FretSpacing + f * now_.FretSpacing + now_.FretSpacing / 2;
}

PixelRect FinderGeometry::Band(int s) const {
  const int y = StringY(s);
  const int top = y - now_.StringSpacing / 2;
  const int bottom = y + now_.StringSpacing / 2;
  if (!now_.LeftHanded) return {NutX() - now_.FretSpacing, top, frame_.Width, bottom};
  // Reflected, the old left edge becomes the right one, which lies just outside.
  return {ScreenX(frame_.Width), top, ScreenX(NutX() - now_.FretSpacing) + 1, bottom};
}

int FinderGeometry::FretLineBottom() const { return StringY(frame_.StringCount) + 1; }

// The strings run half a fret beyond the last fret line, but OnBoard ends at that line, so the
// overhang takes no clicks.
int FinderGeometry::StringLineRight() const {
  return FretLineX(kLastFretLine) + now_.FretSpacing / 2;
}

int FinderGeometry::LabelTop(int s) const { return StringY(s) - now_.LineHeight / 2; }

int FinderGeometry::LabelLeft(int f, int length) const {
  return PositionCentre(f) - (length * now_.CharWidth) / 2;
}

int FinderGeometry::MarksTop() const { return StringY(frame_.StringCount) + now_.LineHeight / 2; }

std::array<PositionMark, 4> FinderGeometry::PositionMarks() const {
  std::array<PositionMark, 4> marks;
  for (std::size_t i = 0; i < kMarks.size(); ++i) {
    const int length = static_cast<int>(kMarks[i].text.size());
    marks[i] = {kMarks[i].text, FretLineX(kMarks[i].line) - (length * now_.CharWidth) / 2};
  }
  return marks;
}

// Takes x in right-handed board coordinates, so callers convert a screen x first. The left edge is
// one fret before the nut, to include position 0.
bool FinderGeometry::OnBoard(int x, int y) const {
  const int h = frame_.HitHalfBand;
  return x >= NutX() - now_.FretSpacing && x <= FretLineX(kLastFretLine) &&
         y >= frame_.TopMargin - h && y <= StringY(frame_.StringCount) + h;
}

int FinderGeometry::StringAt(int screenX, int y) const {
  // Band uses ScreenX from board to screen and this uses it from screen to board, so the mapping
  // has to be its own inverse.
  const int x = ScreenX(screenX);
  if (!OnBoard(x, y)) return -1;
  const int h = frame_.HitHalfBand;
  // Shifted so that string 1's band starts at 0. With a spacing of 20 and a half band of 5, string
  // 2 takes 20 to 30, and 15 falls between bands and gives -1.
  const int dy = y - frame_.TopMargin + h;
  // The half band comes from the spacing at creation, so bands can overlap if the current spacing
  // is much smaller; the lower string number then wins.
  for (int s = 1; s <= frame_.StringCount; ++s) {
    const int top = (s - 1) * now_.StringSpacing;
    if (dy >= top && dy <= top + 2 * h) return s;
  }
  return -1;
}

int FinderGeometry::FretAt(int screenX, int y) const {
  const int x = ScreenX(screenX);
  if (!OnBoard(x, y)) return -1;
  const int dx = x - NutX() + now_.FretSpacing;
  for (int f = 0; f < kFrets; ++f) {
    // Neighbouring positions share their edge, and the lower one takes it: at a spacing of 40, a
    // dx of 40 is position 0 and 41 is position 1.
    if (dx >= f * now_.FretSpacing && dx <= (f + 1) * now_.FretSpacing) return f;
  }
  return -1;
}

}  // namespace fretwise
