#include "core/view/colour_blind_set.h"

namespace fretwise {

namespace {

constexpr int kScaleDegrees = 7;

// 1, 2, 3, 4, 5, 6, 7.
constexpr std::array<Colour, kScaleDegrees> kOnWhite = {
    MakeColour(230, 20, 0),  MakeColour(32, 44, 208),  MakeColour(132, 76, 255), MakeColour(26, 120, 133),
    MakeColour(83, 61, 108), MakeColour(184, 75, 97), MakeColour(140, 18, 48),
};
constexpr std::array<Colour, kScaleDegrees> kOnDark = {
    MakeColour(249, 95, 134), MakeColour(174, 216, 142), MakeColour(128, 229, 254), MakeColour(187, 127, 177),
    MakeColour(235, 206, 29), MakeColour(67, 169, 64),   MakeColour(127, 132, 255),
};

}  // namespace

std::array<Colour, kIntervalColourEntries> ColourBlindSet(bool dark) {
  std::array<Colour, kIntervalColourEntries> set{};
  // Entry e draws degree e + 1.
  const std::array<Colour, kScaleDegrees>& scale = dark ? kOnDark : kOnWhite;
  for (int entry = 0; entry < kIntervalColourEntries; ++entry) set[entry] = scale[entry % kScaleDegrees];
  return set;
}

}  // namespace fretwise
