#include "core/view/zoom.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace fretwise {

namespace {

constexpr std::array<int, 12> kSteps = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 300};

}  // namespace

int NearestZoom(int percent) {
  return *std::min_element(kSteps.begin(), kSteps.end(),
                           [percent](int a, int b) { return std::abs(a - percent) < std::abs(b - percent); });
}

int ZoomedIn(int percent) {
  const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), NearestZoom(percent));
  return next == kSteps.end() ? kSteps.back() : *next;
}

int ZoomedOut(int percent) {
  const auto at = std::lower_bound(kSteps.begin(), kSteps.end(), NearestZoom(percent));
  return at == kSteps.begin() ? kSteps.front() : *(at - 1);
}

}  // namespace fretwise
