#include "core/view/block_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/view/fretboard_paint.h"
#include "support/recording_canvas.h"
#include "view_test_support.h"

namespace fretwise {
namespace {

TEST(FlowBlocks, TakesAsFewRowsAsTheWidthAllowsAndFillsThemEvenly) {
  // Blocks 100 wide, 10 apart: n side by side need 110 n - 10.
  struct Case {
    ViewColumns mode;
    int width;
    int blocks;
    int columns;
  } const cases[] = {
      {ViewColumns::One, 100000, 6, 1},
      {ViewColumns::Auto, 0, 6, 1},
      {ViewColumns::Auto, -50, 6, 1},
      {ViewColumns::Auto, 99, 6, 1},   // not even one fits: still one column
      {ViewColumns::Auto, 209, 6, 1},  // two need 210
      {ViewColumns::Auto, 210, 6, 2},
      {ViewColumns::Auto, 430, 6, 3},  // four fit: two rows of three
      {ViewColumns::Auto, 540, 6, 3},  // five fit: still two rows
      {ViewColumns::Auto, 650, 6, 6},
      {ViewColumns::Auto, 100000, 6, 6},
      {ViewColumns::Auto, 430, 5, 3},  // four fit: rows of three and two
      {ViewColumns::Auto, 100000, 1, 1},
      {ViewColumns::Auto, 100000, 0, 1},
  };
  // The row count comes first, then the fewest columns that keep it. At width 540 five blocks fit,
  // so six blocks take two rows, and three columns are enough for that; at 650 all six fit in one
  // row.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " wide, " + std::to_string(c.blocks) + " blocks");
    EXPECT_EQ(FlowBlocks(c.mode, c.width, 100, 40, 10, c.blocks).columns, c.columns);
  }
}

TEST(FlowBlocks, PlacesBlocksRowByRowAndMeasuresWhatTheyTake) {
  // Columns step by 100 + 10 and rows by 40, with no gap between rows: block 4 is column 1 of row
  // 1, at (110, 40). Width counts the columns in use, so two blocks take 210, not 320.
  const BlockColumns flow = FlowBlocks(ViewColumns::Auto, 430, 100, 40, 10, 5);
  std::vector<std::pair<int, int>> places;
  for (int i = 0; i < 5; ++i) places.emplace_back(flow.X(i), flow.Y(i));
  EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 0}, {110, 0}, {220, 0}, {0, 40}, {110, 40}}));
  EXPECT_EQ(flow.Width(5), 320);
  EXPECT_EQ(flow.Height(5), 80);
  EXPECT_EQ(flow.Width(2), 210);
  EXPECT_EQ(flow.Height(0), 0);
  EXPECT_EQ(flow.Width(0), 0);

  // Sizes that cannot be drawn still give a usable flow.
  const BlockColumns odd = FlowBlocks(ViewColumns::Auto, 5, 0, 40, -3, 3);
  // A width of 3 for three blocks is what a block width of 1 and a gap of 0 give, in place of the
  // 0 and -3 passed in.
  EXPECT_EQ(odd.columns, 3);
  EXPECT_EQ(odd.Width(3), 3);
}

// Line height 16, character width 8, spacings 30, standard tuning: a block
// is 96 + 360 + 2 = 458 wide and 244 high, below a header of 96.
struct ColumnsView : view_test::ViewContext {
  ColumnsView() {
    ctx.Run.Calculated = true;
    Select("C", "maj", "Standard", "2", "6");
    Keep();
  }
  // Where each block title is drawn, in drawing order.
  std::vector<std::pair<int, int>> Titles() const {
    std::vector<std::pair<int, int>> found;
    for (const auto& text : canvas.Texts()) {
      if (text.text.starts_with("Root/bass")) found.emplace_back(text.x, text.y);
    }
    return found;
  }
  testing::RecordingCanvas canvas{{16, 0, 0, 8, 8}};
};

TEST(PaintFretboardView, AWideScreenFlowsTheBlocksIntoColumnsWhenAsked) {
  using Places = std::vector<std::pair<int, int>>;
  const Places oneColumn{{20, 116}, {20, 360}, {20, 604}, {20, 848}, {20, 1092}, {20, 1336}};
  struct Case {
    const char* what;
    ViewColumns mode;
    bool printing;
    int screenWidth;
    Places titles;
    int width;
    int height;
  } const cases[] = {
      // Three fit in 20 + 3 x 458 + 2 x 20 + 20.
      {"auto, three fit", ViewColumns::Auto, false, 1454,
       {{20, 116}, {498, 116}, {976, 116}, {20, 360}, {498, 360}, {976, 360}}, 1454, 604},
      {"auto, two fit", ViewColumns::Auto, false, 1453,
       {{20, 116}, {498, 116}, {20, 360}, {498, 360}, {20, 604}, {498, 604}}, 976, 848},
      {"auto, one fits", ViewColumns::Auto, false, 900, oneColumn, 498, 1580},
      {"one", ViewColumns::One, false, 5000, oneColumn, 498, 1580},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColumnsView view;
    view.ctx.Settings.Columns = c.mode;
    const PaintOutcome outcome =
        PaintFretboardView(view.ctx.Calculation, view.ctx.Settings, view.canvas, c.screenWidth);
    EXPECT_EQ(view.Titles(), c.titles);
    EXPECT_EQ(outcome.contentWidth, c.width);
    EXPECT_EQ(outcome.contentHeight, c.height);
  }
}

TEST(PaintFretboardView, EachBlockInColumnsDrawsItsGridInsideItsOwnPlaceEitherHanded) {
  for (int leftHanded : {0, 1}) {
    SCOPED_TRACE(leftHanded);
    ColumnsView view;
    view.ctx.Settings.Columns = ViewColumns::Auto;
    view.ctx.Settings.LeftHanded = static_cast<std::int16_t>(leftHanded);
    PaintFretboardView(view.ctx.Calculation, view.ctx.Settings, view.canvas, 1454);
    const auto titles = view.Titles();
    ASSERT_EQ(titles.size(), 6u);
    std::vector<int> lines(titles.size(), 0);
    for (const auto& stroke : view.canvas.Strokes()) {
      int owner = -1;
      for (std::size_t b = 0; b < titles.size(); ++b) {
        const auto [x, y] = titles[b];
        auto inside = [&](int px, int py) { return px >= x && px <= x + 458 && py >= y && py < y + 244; };
        if (inside(stroke.x1, stroke.y1) && inside(stroke.x2, stroke.y2)) owner = static_cast<int>(b);
      }
      ASSERT_GE(owner, 0) << stroke.x1 << "," << stroke.y1 << " - " << stroke.x2 << "," << stroke.y2;
      ++lines[owner];
    }
    // Twelve fret lines and six strings each.
    EXPECT_EQ(lines, std::vector<int>(6, 18));
  }
}

TEST(PaintFretboardView, ThePrintedPageKeepsOneColumnWhateverTheSetting) {
  ColumnsView view;
  view.ctx.Settings.Columns = ViewColumns::Auto;
  PaintFretboardView(view.ctx.Calculation, view.ctx.Settings, view.canvas, PrintedPage{1, 3, 3});
  EXPECT_EQ(view.Titles(), (std::vector<std::pair<int, int>>{{50, 146}, {50, 390}, {50, 634}}));
}

TEST(PaintFretboardView, NarrowFretsLeaveRoomForTheTitlesAndTheHeader) {
  // Frets 10 apart: the titles (31 characters) are wider than the grid, and
  // the tuning line (37) wider than both.
  ColumnsView view;
  view.ctx.Settings.FretSpacing = 10;
  view.ctx.Settings.Columns = ViewColumns::Auto;
  view.Select("C", "maj", "Standard", "2", "2");
  view.Keep();
  const PaintOutcome outcome =
      PaintFretboardView(view.ctx.Calculation, view.ctx.Settings, view.canvas, 20 + 248 + 20 + 248 + 20);
  EXPECT_EQ(view.Titles(), (std::vector<std::pair<int, int>>{{20, 116}, {20 + 248 + 20, 116}}));
  EXPECT_EQ(outcome.contentWidth, 20 + 248 + 20 + 248 + 20);

  ColumnsView one;
  one.ctx.Settings.FretSpacing = 10;
  EXPECT_EQ(PaintFretboardView(one.ctx.Calculation, one.ctx.Settings, one.canvas, 0).contentWidth, 20 + 37 * 8 + 20);
}

}  // namespace
}  // namespace fretwise
