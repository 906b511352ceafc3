#pragma once
#include "core/settings/view_columns.h"

namespace fretwise {

// Where the blocks of the view stand below its header: rows of `columns`
// blocks, filled from the left in drawing order, each row one block high.
struct BlockColumns {
  int columns = 1;      // at least 1
  int blockWidth = 0;   // at least 1
  int blockHeight = 0;
  int gap = 0;          // between neighbouring columns

  // Offset of block i (from 0) from the first block's top-left corner.
  int X(int i) const { return (i % columns) * (blockWidth + gap); }
  int Y(int i) const { return (i / columns) * blockHeight; }
  // Rows taken by blocks, and their outer width and height (0 for none).
  int Rows(int blocks) const;
  int Width(int blocks) const;
  int Height(int blocks) const { return Rows(blocks) * blockHeight; }
};

// The columns for blocks of blockWidth x blockHeight, gap apart, in width.
// One: a single column, whatever the width. Auto: the fewest rows the width
// allows, then the fewest columns that keep to those rows, so that the rows
// are filled evenly (6 blocks where 4 fit side by side: two rows of 3); at
// least one column, even when not one block fits. A blockWidth below 1
// counts as 1, a gap below 0 as 0, blocks below 1 give one column.
BlockColumns FlowBlocks(ViewColumns mode, int width, int blockWidth, int blockHeight, int gap, int blocks);

}  // namespace fretwise
