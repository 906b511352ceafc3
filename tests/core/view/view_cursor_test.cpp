#include <gtest/gtest.h>

#include "core/view/view_cursor.h"
#include "core/view/view_test_support.h"
#include "core/view/voicing_table.h"

namespace fretwise {
namespace {

using view_test::ViewContext;

bool OnTone(const VoicingResult& result, const ViewCursor& at) {
  return RowOf(result, result.StringCount() - at.block, at.string)[at.fret] >= 0;
}

TEST(ViewCursor, StartsOnTheFirstBlocksRootAndStaysOnChordTones) {
  ViewContext v;
  v.Select("C", "maj", "Standard", "2", "6");
  const auto result = v.Search();
  ASSERT_TRUE(result);
  const auto start = FirstCursor(*result);
  ASSERT_TRUE(start);
  EXPECT_EQ(*start, (ViewCursor{0, 6, 8}));
  EXPECT_EQ(CursorNote(*result, *start) % 16, 0);  // C

  // Every move from every tone lands on a tone, and moves back where it can.
  const CursorMove moves[] = {CursorMove::Lower,       CursorMove::Higher,        CursorMove::StringAbove,
                              CursorMove::StringBelow, CursorMove::PreviousBlock, CursorMove::NextBlock};
  for (int block = 0; block < ShownBlocks(*result); ++block) {
    for (int t = 1; t <= 6; ++t) {
      for (int fret = 0; fret < kFrets; ++fret) {
        const ViewCursor at{block, t, fret};
        if (!OnTone(*result, at)) continue;
        for (const CursorMove move : moves) {
          const auto to = MoveCursor(*result, at, move);
          ASSERT_TRUE(to);
          EXPECT_TRUE(OnTone(*result, *to)) << block << " " << t << " " << fret;
        }
      }
    }
  }
  // Between blocks, to the next block's root; past the last, nowhere.
  EXPECT_EQ(*MoveCursor(*result, *start, CursorMove::NextBlock), (ViewCursor{1, 5, 3}));
  const auto lastRoot = MoveCursor(*result, *MoveCursor(*result, *start, CursorMove::NextBlock), CursorMove::NextBlock);
  EXPECT_EQ(lastRoot->block, 2);
  EXPECT_EQ(*MoveCursor(*result, *start, CursorMove::PreviousBlock), *start);
  EXPECT_EQ(*MoveCursor(*result, *start, CursorMove::StringBelow), *start);
  // Across strings, to the nearest tone: C on string 5 fret 3, E above it on string 4 fret 2.
  EXPECT_EQ(*MoveCursor(*result, ViewCursor{1, 5, 3}, CursorMove::StringAbove), (ViewCursor{1, 4, 2}));
  // A cursor left off the tones (the result changed) starts again.
  EXPECT_EQ(*MoveCursor(*result, ViewCursor{1, 5, 2}, CursorMove::Higher), *start);
}

}  // namespace
}  // namespace fretwise
