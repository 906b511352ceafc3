/*
 * Works out how many blocks fit on a page and which blocks each page prints. Paginate turns the
 * page measures into two quotas and a page count; FirstBlockOfPage and BlocksOnPage then answer
 * for single pages from that result. Intermediate sums use long long, so that large int inputs do
 * not overflow before the result is narrowed.
 */
#include "core/print/pagination.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fretwise {

namespace {

// A quota of blocks per page, kept at 1 or more so that pagination always
// moves on.
std::int16_t Quota(long long available, int blockHeight) {
  if (blockHeight <= 0) return 1;
  // The upper clamp keeps the quotient within int16_t, so the cast cannot change it.
  return static_cast<std::int16_t>(
      std::clamp<long long>(available / blockHeight, 1, std::numeric_limits<std::int16_t>::max()));
}

int AtLeastOne(int quota) { return std::max(quota, 1); }

}  // namespace

int PagesNeeded(int firstPageBlocks, int pageBlocks, int blocks) {
  const int first = AtLeastOne(firstPageBlocks);
  const int later = AtLeastOne(pageBlocks);
  if (blocks <= first) return 1;
  // Rounds up the blocks left after page 1: with quotas 3 and 5, 9 blocks give 1 + (9 - 3 + 4) / 5
  // = 3 pages.
  return static_cast<int>(1 + (static_cast<long long>(blocks) - first + later - 1) / later);
}

Pagination Paginate(int pageHeight, int pageTop, int lineHeight, int blockHeight, int rootStrings) {
  const long long body = static_cast<long long>(pageHeight) - 2LL * pageTop;
  Pagination result;
  result.FirstPageBlocks = Quota(body - 6LL * lineHeight, blockHeight);
  result.PageBlocks = Quota(body, blockHeight);
  result.Blocks = std::max(rootStrings, 0);
  result.PageCount = PagesNeeded(result.FirstPageBlocks, result.PageBlocks, result.Blocks);
  return result;
}

int FirstBlockOfPage(const Pagination& pagination, int page) {
  if (page <= 1) return 0;
  const long long first =
      AtLeastOne(pagination.FirstPageBlocks) + static_cast<long long>(page - 2) * AtLeastOne(pagination.PageBlocks);
  return static_cast<int>(std::min<long long>(first, std::numeric_limits<int>::max()));
}

int BlocksOnPage(const Pagination& pagination, int page) {
  if (page < 1 || page > pagination.PageCount) return 0;
  const int quota = AtLeastOne(page == 1 ? pagination.FirstPageBlocks : pagination.PageBlocks);
  const int left = pagination.Blocks - FirstBlockOfPage(pagination, page);
  // Quotas 3 and 5 with 9 blocks: page 3 starts at block 8, so one is left.
  return std::clamp(left, 0, quota);
}

int ScaleToViewUnits(int printerPixels, int screenDpi, int printerDpi) {
  if (screenDpi <= 0 || printerDpi <= 0) return printerPixels;
  const long long product = static_cast<long long>(printerPixels) * screenDpi;
  const long long half = printerDpi / 2;
  // Division truncates towards zero, so half must carry the product's sign: -7 / 2 becomes (-7 -
  // 1) / 2 = -4.
  const long long scaled = product >= 0 ? (product + half) / printerDpi : (product - half) / printerDpi;
  return static_cast<int>(std::clamp<long long>(scaled, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace fretwise
