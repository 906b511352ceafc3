#include "core/finder/finder_geometry.h"

#include <gtest/gtest.h>

namespace fretwise {
namespace {

constexpr FinderSpacing kSpacing{30, 20, 8, 15};

FinderGeometry StandardBoard() { return {MakeFinderFrame(6, kSpacing), kSpacing}; }

TEST(FinderGeometry, LaysOutTheStandardBoard) {
  const FinderGeometry board = StandardBoard();
  const FinderFrame& frame = board.Frame();
  EXPECT_EQ(frame.LeftMargin, 20);
  EXPECT_EQ(frame.TopMargin, 20);
  EXPECT_EQ(frame.LabelWidth, 94);
  EXPECT_EQ(frame.HitHalfBand, 5);
  EXPECT_EQ(board.NutX(), 114);
  EXPECT_EQ(frame.Width, 474);
  EXPECT_EQ(frame.Height, 40 + 120 + 60);

  EXPECT_EQ(board.StringY(1), 20);
  EXPECT_EQ(board.StringY(6), 120);
  EXPECT_EQ(board.FretLineX(0), 114);
  EXPECT_EQ(board.FretLineX(11), 444);
  EXPECT_EQ(board.FretLineBottom(), 121);
  EXPECT_EQ(board.StringLineRight(), 459);
  EXPECT_EQ(board.PositionCentre(0), 99);
  EXPECT_EQ(board.PositionCentre(3), 189);

  const PixelRect band = board.Band(2);
  EXPECT_EQ(band.left, 84);
  EXPECT_EQ(band.top, 30);
  EXPECT_EQ(band.right, 474);
  EXPECT_EQ(band.bottom, 50);

  EXPECT_EQ(board.LabelTop(1), 13);
  EXPECT_EQ(board.LabelLeft(3, 1), 185);  // "1" centred on position 3
  EXPECT_EQ(board.LabelLeft(0, 1), 95);   // "X"
  EXPECT_EQ(board.LabelLeft(2, 2), 151);
  EXPECT_EQ(board.MarksTop(), 127);
  const auto marks = board.PositionMarks();
  const int xs[] = {192, 260, 312, 376};
  const char* texts[] = {"III", "V", "VII", "IX"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(marks[i].text, texts[i]);
    EXPECT_EQ(marks[i].x, xs[i]);
  }

  EXPECT_EQ(frame.ResultLine.left, 20);
  EXPECT_EQ(frame.ResultLine.top, 155);
  EXPECT_EQ(frame.ResultLine.Width(), 640);
  EXPECT_EQ(frame.ResultLine.Height(), 19);
  EXPECT_EQ(frame.PromptLine.top, 175);
  EXPECT_EQ(frame.PromptLine.Height(), 19);
}

TEST(FinderGeometry, HitTestsStringBandsAndFretColumns) {
  const FinderGeometry board = StandardBoard();
  struct Case {
    int x, y;
    int string, position;
  } const cases[] = {
      {84, 20, 1, 0},     // left edge: the open string
      {114, 20, 1, 0},    // on the nut: the lower position
      {115, 20, 1, 1},
      {144, 20, 1, 1},    // on fret line 1
      {444, 20, 1, 11},   // last fret line
      {83, 20, -1, -1},   // left of the board
      {445, 20, -1, -1},  // right of the board
      {200, 25, 1, 3},    // H below string 1
      {200, 26, -1, 3},   // one more: between the bands
      {200, 15, 1, 3},    // H above string 1
      {200, 14, -1, -1},  // above the board
      {200, 30, -1, 3},   // exactly between strings 1 and 2
      {200, 35, 2, 3},
      {200, 125, 6, 3},
      {200, 126, -1, -1},  // below the last band
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(board.StringAt(c.x, c.y), c.string);
    EXPECT_EQ(board.FretAt(c.x, c.y), c.position);
  }
}

TEST(FinderGeometry, NewSpacingsMoveTheDrawingButNotTheCreationValues) {
  const FinderFrame frame = MakeFinderFrame(6, kSpacing);
  const FinderGeometry board(frame, FinderSpacing{40, 24, 10, 18});
  EXPECT_EQ(board.NutX(), 114);       // LabelWidth from creation
  EXPECT_EQ(board.FretLineX(1), 154);
  EXPECT_EQ(board.StringY(2), 44);    // TopMargin from creation
  EXPECT_EQ(board.Band(1).right, 474);
  EXPECT_EQ(board.Band(1).left, 74);
  EXPECT_EQ(board.Frame().Width, 474);
  EXPECT_EQ(board.Frame().HitHalfBand, 5);
  EXPECT_EQ(board.StringAt(200, 49), 2);
  EXPECT_EQ(board.StringAt(200, 50), -1);
  EXPECT_EQ(board.FretAt(154, 20), 1);
  EXPECT_EQ(board.FretAt(155, 20), 2);
}

// Left-handed, the board shows reflected across the window: a click at the
// mirrored point of any right-handed click hits the same string and position,
// on the fret lines, the nut and the band edges too, and a miss stays a miss.
TEST(FinderGeometry, LeftHandedHitTestsTheMirroredPoints) {
  FinderSpacing mirrored = kSpacing;
  mirrored.LeftHanded = true;
  const FinderFrame frame = MakeFinderFrame(6, kSpacing);
  const FinderGeometry right(frame, kSpacing);
  const FinderGeometry left(frame, mirrored);
  const int width = frame.Width;
  int hits = 0;
  for (int y = 0; y <= frame.Height; ++y) {
    for (int x = 0; x <= width; ++x) {
      ASSERT_EQ(left.StringAt(width - x, y), right.StringAt(x, y)) << "(" << x << ", " << y << ")";
      ASSERT_EQ(left.FretAt(width - x, y), right.FretAt(x, y)) << "(" << x << ", " << y << ")";
      if (right.StringAt(x, y) > 0) ++hits;
    }
  }
  EXPECT_GT(hits, 0);
  // The nut on the right: the open strings' column lies right of fret position 1.
  EXPECT_GT(left.ScreenX(left.PositionCentre(0)), left.ScreenX(left.PositionCentre(1)));
  // What a string's repaint covers is the reflection of the right-handed band.
  const PixelRect band = right.Band(3);
  const PixelRect shown = left.Band(3);
  EXPECT_LE(shown.left, width - band.right + 1);
  EXPECT_GE(shown.right, width - band.left + 1);
  EXPECT_EQ(shown.top, band.top);
  EXPECT_EQ(shown.bottom, band.bottom);
}

}  // namespace
}  // namespace fretwise
