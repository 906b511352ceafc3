#pragma once
#include <cstdint>

namespace fretwise {

// How the voicing blocks of the printout fall onto pages. Page 1 carries the
// header and FirstPageBlocks blocks, every later page PageBlocks blocks.
struct Pagination {
  // Both are at least 1: a page too small for one block still prints one
  // block, so every block is printed and the page count stays finite.
  std::int16_t FirstPageBlocks = 1;
  std::int16_t PageBlocks = 1;
  int PageCount = 1;  // at least 1
  int Blocks = 0;     // the blocks to print, one per root string
};

// Lays out rootStrings blocks of blockHeight on pages pageHeight high (all in
// view units): page 1 loses the two borders of pageTop and a header of six
// lineHeights, later pages only the borders. A quota below 1, or a
// blockHeight of 0 or less, is taken as 1. A rootStrings below 0 counts as 0.
Pagination Paginate(int pageHeight, int pageTop, int lineHeight, int blockHeight, int rootStrings);

// Pages needed for blocks when page 1 holds firstPageBlocks and every later
// page pageBlocks (quotas below 1 count as 1): 1 when blocks fit on page 1.
int PagesNeeded(int firstPageBlocks, int pageBlocks, int blocks);

// Index (from 0) of the first block on page 1..: 0 for page 1, then
// FirstPageBlocks + (page - 2) x PageBlocks. Pages below 1 count as page 1.
int FirstBlockOfPage(const Pagination& pagination, int page);

// Blocks printed on page 1..PageCount (the quota, or fewer on the last
// page); 0 for a page outside that range.
int BlocksOnPage(const Pagination& pagination, int page);

// A printer length in view units, where one view unit covers what a screen
// pixel covers: printerPixels x screenDpi / printerDpi, rounded to nearest
// (halves away from zero). A resolution of 0 or less leaves the length as it is.
int ScaleToViewUnits(int printerPixels, int screenDpi, int printerDpi);

}  // namespace fretwise
