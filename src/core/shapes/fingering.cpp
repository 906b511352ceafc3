/*
 * Turns the frets of a shape into finger numbers by finding the lowest fretted fret, settling
 * whether a barre lies there, and then giving the courses left over their own fingers in rising
 * fret order.
 */
#include "core/shapes/fingering.h"

#include <algorithm>

namespace fretwise {

std::optional<Fingering> FingeringOf(const std::array<int, kMaxStrings>& frets, int courses) {
  Fingering hand;
  int lowest = 0;
  int fretted = 0;
  int first = -1;
  int last = -1;
  int atLowest = 0;
  for (int c = 0; c < courses; ++c) {
    if (frets[c] <= 0) continue;
    ++fretted;
    if (lowest == 0 || frets[c] < lowest) lowest = frets[c];
  }
  if (fretted == 0) return hand;
  for (int c = 0; c < courses; ++c) {
    if (frets[c] != lowest) continue;
    ++atLowest;
    if (first < 0) first = c;
    last = c;
  }

  bool openInside = false;
  bool sideBySide = true;
  // A muted course in between clears sideBySide but not openInside, so it rules out the barre only
  // while no more than four courses are fretted.
  for (int c = first; c <= last; ++c) {
    openInside = openInside || frets[c] == 0;
    sideBySide = sideBySide && frets[c] == lowest;
  }
  hand.barre = atLowest >= 2 && !openInside && (fretted > kFingers || sideBySide);
  if (hand.barre) {
    hand.barreFrom = first;
    hand.barreTo = last;
  }

  // The courses that need a finger of their own, by fret and then string.
  std::array<int, kMaxStrings> own{};
  int owned = 0;
  for (int c = 0; c < courses; ++c) {
    if (frets[c] <= 0) continue;
    if (hand.barre && frets[c] == lowest) {
      hand.fingers[c] = 1;
    } else {
      own[owned++] = c;
    }
  }
  hand.count = owned + (hand.barre ? 1 : 0);
  if (hand.count > kFingers) return std::nullopt;
  // Stable, so courses at the same fret stay in string order.
  std::stable_sort(own.begin(), own.begin() + owned, [&](int a, int b) { return frets[a] < frets[b]; });
  int next = hand.barre ? 2 : 1;
  for (int i = 0; i < owned; ++i) {
    const int left = owned - 1 - i;  // fingers still needed after this one
    // In G 320003 the last course wants finger 2 for fret 3, but the first course has taken it, so
    // next raises it to 3.
    const int wanted = std::min(1 + frets[own[i]] - lowest, kFingers - left);
    hand.fingers[own[i]] = std::max(next, wanted);
    next = hand.fingers[own[i]] + 1;
  }
  return hand;
}

}  // namespace fretwise
