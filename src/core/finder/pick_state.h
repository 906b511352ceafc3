#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/model/fretboard.h"
#include "core/model/note_types.h"
#include "core/model/voicing.h"

namespace fretwise {

// Strings whose stored pick changed, ascending; their bands need a repaint.
using ChangedStrings = std::vector<int>;

// The pick of one string: the first non-empty slot of its row.
struct Pick {
  int position = 0;        // fret position 0 (open) .. 11
  IntervalCode value = 0;  // interval above the root, 0..22
};

// The chord finder's picks: a root position and at most one note on each
// other string, each held as its interval above the root, and the ascending
// set of distinct intervals they form.
//
// Invariants: a row holds at most one pick; the root string's row holds 0 at
// RootFret and nothing else; while RootString is 0 every row is empty and
// IntervalCount is 0.
class FinderPicks {
 public:
  // tuningText is a tuning definition as [Tunings] holds it ("6 E2 A2 D3 G3
  // B3 E4"); StringCount is the number at its start, 0 when there is none.
  // A capo (0..11) raises every open string: positions count from it.
  explicit FinderPicks(std::string_view tuningText, int capo = 0);

  std::int16_t StringCount() const { return stringCount_; }
  const TFretboard& Fretboard() const { return fretboard_; }
  // Moves the capo to fret capo (0..11); the picks keep their positions, and
  // as every string moves alike, their intervals.
  void SetCapo(int capo);
  const TVoicing& Picks() const { return picks_; }
  // 1..StringCount, 0 while no root is chosen.
  std::int16_t RootString() const { return rootString_; }
  // 0..11; meaningless while RootString is 0.
  std::int16_t RootFret() const { return rootFret_; }
  // Distinct intervals present, ascending, -1 after the last.
  const IntervalList& Intervals() const { return intervals_; }
  std::int16_t IntervalCount() const { return intervalCount_; }

  // StringCount is 4..12: there is a fretboard to draw.
  bool Drawable() const { return stringCount_ >= 4 && stringCount_ <= kMaxStrings; }
  // Number of strings that can carry picks: StringCount, at most 12.
  int Rows() const { return picks_.Strings(); }
  // The note at the root position, -1 while no root is chosen.
  NoteCode RootNote() const;
  // Empty for an empty row or a string outside 1..Rows().
  std::optional<Pick> PickOf(int s) const;
  // The strings with a pick in the order they were last picked, the root
  // string first.
  const std::vector<int>& PickOrder() const { return order_; }
  // The lowest sounding picked note (the bass), -1 while no root is chosen.
  NoteCode LowestNote() const;

  // s in 1..Rows(), f in 0..11: makes (s, f) the root when none is chosen,
  // replaces the pick of string s and renormalises. A pick on the root string
  // at another position, or outside the board, changes nothing (the window
  // refuses those before calling).
  ChangedStrings RecordPick(int s, int f);
  // Empties row s and renormalises; the root string and strings outside
  // 1..Rows() change nothing.
  ChangedStrings ClearPick(int s);
  // Back to no root: every row empty, Intervals all -1.
  void ClearAllPicks();
  // Measures every pick again from the root, folds compound intervals in
  // ascending string order and rebuilds Intervals.
  ChangedStrings Renormalise();

  // The interval to store for v: a compound 12..22 takes its simple form
  // unless another interval present asks for the compound name; others are
  // unchanged.
  IntervalCode FoldInterval(IntervalCode v) const;
  // Some slot of some row holds v.
  bool HasInterval(IntervalCode v) const;
  // False while IntervalCount is 0; otherwise some entry of Intervals is v.
  bool InIntervals(IntervalCode v) const;

 private:
  IntervalCode RawInterval(int s, int f) const;
  void Store(int s, int f, IntervalCode value);

  std::int16_t stringCount_ = 0;
  TFretboard tuning_;     // without the capo
  TFretboard fretboard_;  // raised by the capo
  TVoicing picks_;
  std::int16_t rootString_ = 0;
  std::int16_t rootFret_ = 0;
  IntervalList intervals_ = EmptyList();
  std::int16_t intervalCount_ = 0;
  std::vector<int> order_;
};

// Sorts the entries in front of the first -1 ascending, in place; equal
// entries keep their order.
void SortIntervals(IntervalList& list);

}  // namespace fretwise
