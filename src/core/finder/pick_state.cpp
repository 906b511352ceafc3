#include "core/finder/pick_state.h"

#include <algorithm>
#include <array>

#include "core/model/note.h"
#include "core/model/tokens.h"

namespace fretwise {

namespace {

// How a compound interval folds: its simple form, and the intervals whose
// presence keeps the compound name (-1: none does).
struct FoldRule {
  IntervalCode simple;
  IntervalCode keepIf1;
  IntervalCode keepIf2;
};

constexpr IntervalCode kFirstCompound = 12;
constexpr std::array<FoldRule, 11> kFoldRules = {{
    {0, -1, -1},   // 12 "1"
    {1, 3, 4},     // 13 "b9": kept beside a third
    {2, 3, 4},     // 14 "9"
    {3, 3, 4},     // 15 "#9"
    {4, -1, -1},   // 16 "3"
    {5, 3, 4},     // 17 "11"
    {6, 7, -1},    // 18 "#11": kept beside a fifth
    {7, -1, -1},   // 19 "5"
    {8, -1, -1},   // 20 "#5"
    {9, 10, 11},   // 21 "13": kept beside a seventh
    {10, 10, 11},  // 22 "#13"
}};

}  // namespace

FinderPicks::FinderPicks(std::string_view tuningText, int capo)
    : stringCount_(LeadingNumber(tuningText)),
      tuning_(tuningText),
      fretboard_(tuning_.WithCapo(capo)),
      picks_(stringCount_) {}

void FinderPicks::SetCapo(int capo) { fretboard_ = tuning_.WithCapo(capo); }

NoteCode FinderPicks::RootNote() const {
  if (rootString_ == 0) return -1;
  return fretboard_.NoteAt(rootString_, rootFret_);
}

std::optional<Pick> FinderPicks::PickOf(int s) const {
  FretRow row;
  picks_.GetRow(s, row);
  for (int f = 0; f < kFrets; ++f) {
    if (row[f] >= 0) return Pick{f, row[f]};
  }
  return std::nullopt;
}

NoteCode FinderPicks::LowestNote() const {
  NoteCode lowest = -1;
  for (const int s : order_) {
    const auto pick = PickOf(s);
    const NoteCode note = pick ? fretboard_.NoteAt(s, pick->position) : NoteCode{-1};
    if (note >= 0 && (lowest < 0 || note < lowest)) lowest = note;
  }
  return lowest;
}

ChangedStrings FinderPicks::RecordPick(int s, int f) {
  if (s < 1 || s > Rows() || f < 0 || f >= kFrets) return {};
  if (rootString_ != 0 && s == rootString_ && f != rootFret_) return {};
  if (rootString_ == 0) {
    rootString_ = static_cast<std::int16_t>(s);
    rootFret_ = static_cast<std::int16_t>(f);
  }
  if (s != rootString_ || order_.empty()) {
    std::erase(order_, s);
    order_.push_back(s);
  }
  // The root holds 0 even where its note cannot be measured.
  Store(s, f, s == rootString_ ? IntervalCode{0} : RawInterval(s, f));
  return Renormalise();
}

ChangedStrings FinderPicks::ClearPick(int s) {
  if (s < 1 || s > Rows() || s == rootString_) return {};
  std::erase(order_, s);
  Store(s, -1, -1);
  return Renormalise();
}

void FinderPicks::ClearAllPicks() {
  rootString_ = 0;
  rootFret_ = 0;
  picks_ = TVoicing(stringCount_);
  intervals_ = EmptyList();
  intervalCount_ = 0;
  order_.clear();
}

ChangedStrings FinderPicks::Renormalise() {
  std::array<bool, kMaxStrings + 1> changed{};
  const int rows = Rows();

  for (int s = 1; s <= rows; ++s) {
    const auto pick = PickOf(s);
    if (s == rootString_ || !pick) continue;
    const IntervalCode raw = RawInterval(s, pick->position);
    if (raw != pick->value) changed[s] = true;
    Store(s, pick->position, raw);
  }

  // Each string is folded and stored before the next is examined, so the
  // presence tests see lower strings folded and higher ones still raw.
  for (int s = 1; s <= rows; ++s) {
    const auto pick = PickOf(s);
    if (s == rootString_ || !pick) continue;
    const IntervalCode folded = FoldInterval(pick->value);
    if (folded != pick->value) changed[s] = true;
    Store(s, pick->position, folded);
  }

  intervals_ = EmptyList();
  intervalCount_ = 0;
  if (rootString_ != 0) {
    for (int s = 1; s <= rows; ++s) {
      std::optional<IntervalCode> value;
      if (s == rootString_) {
        value = 0;
      } else if (const auto pick = PickOf(s)) {
        value = pick->value;
      }
      if (!value || InIntervals(*value)) continue;
      intervals_[intervalCount_++] = *value;
    }
    SortIntervals(intervals_);
  }

  ChangedStrings report;
  for (int s = 1; s <= rows; ++s) {
    if (changed[s]) report.push_back(s);
  }
  return report;
}

IntervalCode FinderPicks::FoldInterval(IntervalCode v) const {
  if (v < kFirstCompound || v >= kFirstCompound + static_cast<int>(kFoldRules.size())) return v;
  const FoldRule& rule = kFoldRules[v - kFirstCompound];
  const bool keep = (rule.keepIf1 >= 0 && HasInterval(rule.keepIf1)) ||
                    (rule.keepIf2 >= 0 && HasInterval(rule.keepIf2));
  return keep ? v : rule.simple;
}

bool FinderPicks::HasInterval(IntervalCode v) const {
  for (int s = 1; s <= Rows(); ++s) {
    FretRow row;
    picks_.GetRow(s, row);
    if (std::find(row.begin(), row.end(), v) != row.end()) return true;
  }
  return false;
}

bool FinderPicks::InIntervals(IntervalCode v) const {
  if (intervalCount_ == 0) return false;
  return std::find(intervals_.begin(), intervals_.end(), v) != intervals_.end();
}

IntervalCode FinderPicks::RawInterval(int s, int f) const {
  return TNote().IntervalDistance(RootNote(), fretboard_.NoteAt(s, f));
}

// Makes slot f the only content of row s; f -1 (or a value -1) empties it.
void FinderPicks::Store(int s, int f, IntervalCode value) {
  FretRow row;
  row.fill(-1);
  if (f >= 0 && f < kFrets) row[f] = value;
  picks_.SetRow(s, row);
}

void SortIntervals(IntervalList& list) {
  const auto end = std::find(list.begin(), list.end(), IntervalCode{-1});
  // Equal codes are alike, so no stable sort (which takes a buffer each time).
  std::sort(list.begin(), end);
}

}  // namespace fretwise
