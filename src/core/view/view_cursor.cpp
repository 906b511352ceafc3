#include "core/view/view_cursor.h"

#include <cstdlib>

#include "core/view/search_voicings.h"
#include "core/view/voicing_table.h"

namespace fretwise {

namespace {

int RootStringOf(const VoicingResult& result, int block) { return result.StringCount() - block; }

bool IsTone(const VoicingResult& result, const ViewCursor& at) {
  if (at.block < 0 || at.block >= ShownBlocks(result) || at.fret < 0 || at.fret >= kFrets) return false;
  if (at.string < 1 || at.string > result.StringCount()) return false;
  return RowOf(result, RootStringOf(result, at.block), at.string)[at.fret] >= 0;
}

// The tone of string t in block nearest fret, the lower one on a tie.
std::optional<int> NearestTone(const VoicingResult& result, int block, int t, int fret) {
  const FretRow row = RowOf(result, RootStringOf(result, block), t);
  std::optional<int> best;
  for (int f = 0; f < kFrets; ++f) {
    if (row[f] >= 0 && (!best || std::abs(f - fret) < std::abs(*best - fret))) best = f;
  }
  return best;
}

// The root on the block's root string, else the first tone from string 1 down.
std::optional<ViewCursor> BlockStart(const VoicingResult& result, int block) {
  const int s = RootStringOf(result, block);
  const FretRow root = RowOf(result, s, s);
  for (int f = 0; f < kFrets; ++f) {
    if (root[f] == 0) return ViewCursor{block, s, f};
  }
  for (int t = 1; t <= result.StringCount(); ++t) {
    if (const auto f = NearestTone(result, block, t, 0)) return ViewCursor{block, t, *f};
  }
  return std::nullopt;
}

}  // namespace

int ShownBlocks(const VoicingResult& result) { return result.StringCount() - LastShownRootString(result) + 1; }

std::optional<ViewCursor> FirstCursor(const VoicingResult& result) {
  for (int block = 0; block < ShownBlocks(result); ++block) {
    if (const auto start = BlockStart(result, block)) return start;
  }
  return std::nullopt;
}

std::optional<ViewCursor> MoveCursor(const VoicingResult& result, const ViewCursor& from, CursorMove move) {
  if (!IsTone(result, from)) return FirstCursor(result);
  ViewCursor to = from;
  switch (move) {
    case CursorMove::Lower:
    case CursorMove::Higher: {
      const int step = move == CursorMove::Higher ? 1 : -1;
      for (to.fret = from.fret + step; to.fret >= 0 && to.fret < kFrets; to.fret += step) {
        if (IsTone(result, to)) return to;
      }
      return from;
    }
    case CursorMove::StringAbove:
    case CursorMove::StringBelow: {
      const int step = move == CursorMove::StringBelow ? 1 : -1;
      for (int t = from.string + step; t >= 1 && t <= result.StringCount(); t += step) {
        if (const auto f = NearestTone(result, from.block, t, from.fret)) return ViewCursor{from.block, t, *f};
      }
      return from;
    }
    case CursorMove::PreviousBlock:
    case CursorMove::NextBlock: {
      const int step = move == CursorMove::NextBlock ? 1 : -1;
      for (int block = from.block + step; block >= 0 && block < ShownBlocks(result); block += step) {
        if (const auto start = BlockStart(result, block)) return start;
      }
      return from;
    }
  }
  return from;
}

NoteCode CursorNote(const VoicingResult& result, const ViewCursor& at) {
  return IsTone(result, at) ? result.Fretboard.NoteAt(at.string, at.fret) : NoteCode{-1};
}

}  // namespace fretwise
