/*
 * Tests how blocks, one per root string, are divided over printed pages. Paginate turns page and
 * block sizes into a quota for page one, another for later pages and a page count;
 * FirstBlockOfPage and BlocksOnPage then turn that result into the blocks of a given page. Pages
 * count from 1 and blocks from 0. The last test covers the separate conversion of printer pixels
 * to screen units.
 */
#include "core/print/pagination.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace fretwise {
namespace {

// With blocks of 184 the header costs page one a block, so 10 blocks fill 4 + 5 and leave one for
// a third page, while 9 fit on two. A quota is at least 1 and so is the page count, even with no
// blocks or a negative count.
TEST(Paginate, FitsBlocksBelowTheHeaderAndBorders) {
  struct Case {
    int pageHeight, pageTop, lineHeight, blockHeight, rootStrings;
    int firstPageBlocks, pageBlocks, pageCount;
  } const cases[] = {
      {1000, 20, 16, 184, 6, 4, 5, 2},
      {1000, 20, 16, 184, 4, 4, 5, 1},
      {1000, 20, 16, 184, 9, 4, 5, 2},
      {1000, 20, 16, 184, 10, 4, 5, 3},
      {1000, 20, 16, 184, 0, 4, 5, 1},
      {1000, 20, 16, 244, 12, 3, 3, 4},
      // A page that cannot hold a block still prints one block per page.
      {300, 20, 16, 244, 6, 1, 1, 6},
      {1000, 600, 16, 184, 3, 1, 1, 3},
      {1000, 20, 16, 0, 5, 1, 1, 5},
      {0, 0, 0, 0, 12, 1, 1, 12},
      {1000, 20, 16, -5, 2, 1, 1, 2},
      {1000, 20, 16, 184, -3, 4, 5, 1},
      // Quotas stay within 16 bits.
      {std::numeric_limits<int>::max(), 0, 0, 1, 2, 32767, 32767, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "P " << c.pageHeight << " top " << c.pageTop << " LH " << c.lineHeight
                                    << " BH " << c.blockHeight << " R " << c.rootStrings);
    const Pagination p = Paginate(c.pageHeight, c.pageTop, c.lineHeight, c.blockHeight, c.rootStrings);
    EXPECT_EQ(p.FirstPageBlocks, c.firstPageBlocks);
    EXPECT_EQ(p.PageBlocks, c.pageBlocks);
    EXPECT_EQ(p.PageCount, c.pageCount);
  }
}

// Quotas below 1 count as 1: with -1 and 3, four blocks go 1 + 3 on two pages. The last case gives
// the largest possible result, one page for each block.
TEST(PagesNeeded, CountsPageOneThenFullLaterPages) {
  struct Case {
    int first, later, blocks, pages;
  } const cases[] = {
      {2, 3, 6, 3}, {2, 3, 2, 1}, {2, 3, 5, 2}, {2, 3, 1, 1}, {2, 3, 0, 1},
      {0, 0, 4, 4}, {-1, 3, 4, 2},
      {1, 1, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "/" << c.later << " R " << c.blocks);
    EXPECT_EQ(PagesNeeded(c.first, c.later, c.blocks), c.pages);
  }
}

// Which blocks each page prints, as the view would draw them.
std::vector<std::vector<int>> PrintedBlocks(const Pagination& p) {
  std::vector<std::vector<int>> pages;
  for (int page = 1; page <= p.PageCount; ++page) {
    std::vector<int> blocks;
    const int first = FirstBlockOfPage(p, page);
    for (int b = first; b < first + BlocksOnPage(p, page); ++b) blocks.push_back(b);
    pages.push_back(blocks);
  }
  return pages;
}

TEST(Pages, PrintEveryBlockOnceInOrder) {
  using Pages = std::vector<std::vector<int>>;
  EXPECT_EQ(PrintedBlocks(Paginate(1000, 20, 16, 184, 6)), (Pages{{0, 1, 2, 3}, {4, 5}}));
  // Built by hand to get small quotas: page one takes 2 blocks, page two takes 3 and the third
  // page gets the one left.
  EXPECT_EQ(PrintedBlocks(Pagination{2, 3, PagesNeeded(2, 3, 6), 6}), (Pages{{0, 1}, {2, 3, 4}, {5}}));
  EXPECT_EQ(PrintedBlocks(Paginate(100, 20, 16, 184, 3)), (Pages{{0}, {1}, {2}}));
  EXPECT_EQ(PrintedBlocks(Paginate(1000, 20, 16, 184, 0)), (Pages{{}}));

  const Pagination p = Paginate(1000, 20, 16, 184, 6);
  EXPECT_EQ(BlocksOnPage(p, 0), 0);
  EXPECT_EQ(BlocksOnPage(p, 3), 0);
  EXPECT_EQ(FirstBlockOfPage(p, 0), 0);
}

TEST(Pages, EveryLayoutCoversAllBlocksExactlyOnce) {
  for (int blockHeight : {0, 50, 184, 244, 2000}) {
    for (int rootStrings = 0; rootStrings <= 12; ++rootStrings) {
      const Pagination p = Paginate(1000, 20, 16, blockHeight, rootStrings);
      std::vector<int> all;
      for (const auto& page : PrintedBlocks(p)) {
        // Only a layout with no blocks may have an empty page; elsewhere one would mean that
        // PageCount is too high.
        EXPECT_TRUE(rootStrings == 0 || !page.empty()) << "an empty page";
        all.insert(all.end(), page.begin(), page.end());
      }
      std::vector<int> expected(rootStrings);
      for (int b = 0; b < rootStrings; ++b) expected[b] = b;
      EXPECT_EQ(all, expected) << "BH " << blockHeight << " R " << rootStrings;
    }
  }
}

// Units are pixels * screenDpi / printerDpi, as in 2400 * 96 / 300 = 768. If either resolution is
// 0 the pixels come back unchanged, and a result beyond the range of int is held at its maximum.
TEST(ScaleToViewUnits, MapsPrinterPixelsToScreenPixelsInchForInch) {
  struct Case {
    int pixels, screenDpi, printerDpi, units;
  } const cases[] = {
      {2400, 96, 300, 768}, {3300, 96, 300, 1056}, {300, 96, 300, 96}, {600, 96, 96, 600},
      {1, 96, 300, 0},      {2, 96, 300, 1},       {-2, 96, 300, -1},  // halves away from zero
      {0, 96, 300, 0},      {2400, 96, 0, 2400},   {2400, 0, 300, 2400},
      {std::numeric_limits<int>::max(), 600, 1, std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixels << " px, " << c.screenDpi << " on " << c.printerDpi);
    EXPECT_EQ(ScaleToViewUnits(c.pixels, c.screenDpi, c.printerDpi), c.units);
  }
}

}  // namespace
}  // namespace fretwise
