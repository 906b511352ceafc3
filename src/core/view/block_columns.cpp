/*
 * Arranges equal blocks in rows and columns and measures the space they take.
 */
#include "core/view/block_columns.h"

#include <algorithm>

namespace fretwise {

int BlockColumns::Rows(int blocks) const { return blocks <= 0 ? 0 : (blocks + columns - 1) / columns; }

int BlockColumns::Width(int blocks) const {
  if (blocks <= 0) return 0;
  // A single row may hold fewer blocks than there are columns.
  const int used = std::min(columns, blocks);
  return used * blockWidth + (used - 1) * gap;
}

BlockColumns FlowBlocks(ViewColumns mode, int width, int blockWidth, int blockHeight, int gap, int blocks) {
  BlockColumns flow;
  flow.blockWidth = std::max(1, blockWidth);
  flow.blockHeight = blockHeight;
  flow.gap = std::max(0, gap);
  if (mode == ViewColumns::One || blocks <= 1) return flow;
  // n blocks side by side need n x blockWidth + (n - 1) x gap.
  const int fit = std::clamp((width + flow.gap) / (flow.blockWidth + flow.gap), 1, blocks);
  const int rows = (blocks + fit - 1) / fit;
  // Spreads the blocks over the rows already found: 7 blocks where 5 fit need 2 rows, so (7 + 1) /
  // 2 = 4 columns.
  flow.columns = (blocks + rows - 1) / rows;
  return flow;
}

}  // namespace fretwise
