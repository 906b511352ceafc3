#include "core/shapes/fingering.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace fretwise {

namespace {

constexpr int kSameFretApart = 2;

struct Unit {
  int fret = 0;
  int from = 0;
  int to = 0;
};

// Two fingers at one fret cross the fingers of a higher fret between them
// unless there is one such finger and they lie at most two courses apart.
bool Crosses(const std::vector<Unit>& units) {
  for (std::size_t a = 0; a < units.size(); ++a) {
    for (std::size_t b = a + 1; b < units.size(); ++b) {
      if (units[a].fret != units[b].fret) continue;
      const int lo = std::min(units[a].to, units[b].to);
      const int hi = std::max(units[a].from, units[b].from);
      int higher = 0;
      for (const Unit& u : units) higher += u.from > lo && u.to < hi && u.fret > units[a].fret ? 1 : 0;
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
  if (fretted == 0) return hand;
  if (UnheldMute(frets, courses)) return std::nullopt;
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

  std::vector<Unit> units;
  const bool barre = atLowest >= 2 && allFretted && (sideBySide || fretted > kFingers);
  if (barre) {
    hand.barre = FingerBarre{lowest, first, last};
    units.push_back({lowest, first, last});
  }
  std::vector<Unit> own;
  for (int c = 0; c < courses; ++c) {
    if (frets[c] > 0 && !(barre && frets[c] == lowest)) own.push_back({frets[c], c, c});
  }
  if (static_cast<int>(units.size() + own.size()) > kFingers) {
    // The run of neighbouring courses at one fret that ends at the highest fretted course.
    std::size_t best = own.size() - 1;
    while (best > 0 && own[best - 1].fret == own.back().fret && own[best - 1].from + 1 == own[best].from) --best;
    const std::size_t bestLength = own.size() - best;
    if (bestLength >= 2) {
      const Unit run{own[best].fret, own[best].from, own[best + bestLength - 1].from};
      hand.second = FingerBarre{run.fret, run.from, run.to};
      own.erase(own.begin() + static_cast<std::ptrdiff_t>(best),
                own.begin() + static_cast<std::ptrdiff_t>(best + bestLength));
      own.push_back(run);
    }
  }
  units.insert(units.end(), own.begin(), own.end());
  hand.count = static_cast<int>(units.size());
  if (hand.count > kFingers) return std::nullopt;

  int reachFrom = courses;
  int reachTo = -1;
  for (std::size_t u = barre ? 1 : 0; u < units.size(); ++u) {
    reachFrom = std::min(reachFrom, units[u].from);
    reachTo = std::max(reachTo, units[u].to);
  }
  if (reachTo - reachFrom + 1 > kReachCourses) return std::nullopt;
  if (Crosses(units)) return std::nullopt;

  std::stable_sort(units.begin(), units.end(),
                   [](const Unit& a, const Unit& b) { return std::tie(a.fret, a.from) < std::tie(b.fret, b.from); });
  int next = 1;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const int left = hand.count - 1 - static_cast<int>(i);  // fingers still needed after this one
    const int wanted = std::min(1 + units[i].fret - lowest, kFingers - left);
    const int finger = std::max(next, wanted);
    for (int c = units[i].from; c <= units[i].to; ++c) {
      if (frets[c] == units[i].fret) hand.fingers[c] = finger;
    }
    next = finger + 1;
  }
  return hand;
}

}  // namespace fretwise
