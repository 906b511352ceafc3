#include "core/shapes/fingering.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace fretwise {

namespace {

constexpr int kSameFretApart = 2;

struct Unit {
  int fret = 0;
  int from = 0;
  int to = 0;
};

// Few enough for the stack: one per fretted course at most.
struct Units {
  std::array<Unit, kMaxStrings> items{};
  int size = 0;
  void push(const Unit& u) { items[size++] = u; }
  const Unit* begin() const { return items.data(); }
  const Unit* end() const { return items.data() + size; }
  Unit* begin() { return items.data(); }
  Unit* end() { return items.data() + size; }
};

// Two fingers at one fret cross the fingers of a higher fret between them
// unless there is one such finger and they lie at most two courses apart.
bool Crosses(const Units& units) {
  for (int a = 0; a < units.size; ++a) {
    for (int b = a + 1; b < units.size; ++b) {
      const Unit& ua = units.items[a];
      const Unit& ub = units.items[b];
      if (ua.fret != ub.fret) continue;
      const int lo = std::min(ua.to, ub.to);
      const int hi = std::max(ua.from, ub.from);
      int higher = 0;
      for (const Unit& u : units) higher += u.from > lo && u.to < hi && u.fret > ua.fret ? 1 : 0;
      if (higher > 1 || (higher == 1 && hi - lo > kSameFretApart)) return true;
    }
  }
  return false;
}

// A muted course between sounding ones is damped by a finger fretting a
// neighbour; with open or muted courses on both sides nothing damps it.
bool UnheldMute(const std::array<int, kMaxStrings>& frets, int courses) {
  int first = 0;
  int last = courses - 1;
  while (first < courses && frets[first] < 0) ++first;
  while (last > first && frets[last] < 0) --last;
  for (int c = first + 1; c < last; ++c) {
    if (frets[c] < 0 && frets[c - 1] <= 0 && frets[c + 1] <= 0) return true;
  }
  return false;
}

}  // namespace

std::optional<Fingering> FingeringOf(const std::array<int, kMaxStrings>& frets, int courses) {
  Fingering hand;
  int lowest = 0;
  int fretted = 0;
  for (int c = 0; c < courses; ++c) {
    if (frets[c] <= 0) continue;
    ++fretted;
    if (lowest == 0 || frets[c] < lowest) lowest = frets[c];
  }
  if (UnheldMute(frets, courses)) return std::nullopt;
  if (fretted == 0) return hand;
  int first = -1;
  int last = -1;
  int atLowest = 0;
  for (int c = 0; c < courses; ++c) {
    if (frets[c] != lowest) continue;
    ++atLowest;
    if (first < 0) first = c;
    last = c;
  }
  bool allFretted = true;
  bool sideBySide = true;
  for (int c = first; c <= last; ++c) {
    allFretted = allFretted && frets[c] > 0;
    sideBySide = sideBySide && frets[c] == lowest;
  }

  Units units;
  const bool barre = atLowest >= 2 && allFretted && (sideBySide || fretted > kFingers);
  if (barre) {
    hand.barre = FingerBarre{lowest, first, last};
    units.push({lowest, first, last});
  }
  const int ownFrom = units.size;
  for (int c = 0; c < courses; ++c) {
    if (frets[c] > 0 && !(barre && frets[c] == lowest)) units.push({frets[c], c, c});
  }
  if (units.size > kFingers && units.size > ownFrom) {
    // The run of neighbouring courses at one fret that ends at the highest fretted course.
    const Unit top = units.items[units.size - 1];
    int best = units.size - 1;
    while (best > ownFrom && units.items[best - 1].fret == top.fret && units.items[best - 1].from + 1 == units.items[best].from) {
      --best;
    }
    if (units.size - best >= 2) {
      hand.second = FingerBarre{top.fret, units.items[best].from, top.from};
      units.items[best] = Unit{top.fret, units.items[best].from, top.from};
      units.size = best + 1;
    }
  }
  hand.count = units.size;
  if (hand.count > kFingers) return std::nullopt;

  int reachFrom = courses;
  int reachTo = -1;
  for (int u = barre ? 1 : 0; u < units.size; ++u) {
    reachFrom = std::min(reachFrom, units.items[u].from);
    reachTo = std::max(reachTo, units.items[u].to);
  }
  if (reachTo - reachFrom + 1 > kReachCourses) return std::nullopt;
  if (Crosses(units)) return std::nullopt;

  // No two units start at one course, so the order is total; std::sort,
  // unlike a stable sort, asks for no buffer.
  std::sort(units.begin(), units.end(),
            [](const Unit& a, const Unit& b) { return std::tie(a.fret, a.from) < std::tie(b.fret, b.from); });
  int next = 1;
  for (int i = 0; i < units.size; ++i) {
    const Unit& unit = units.items[i];
    const int left = hand.count - 1 - i;  // fingers still needed after this one
    const int wanted = std::min(1 + unit.fret - lowest, kFingers - left);
    const int finger = std::max(next, wanted);
    for (int c = unit.from; c <= unit.to; ++c) {
      if (frets[c] == unit.fret) hand.fingers[c] = finger;
    }
    next = finger + 1;
  }
  return hand;
}

}  // namespace fretwise
