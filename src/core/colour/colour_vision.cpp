#include "core/colour/colour_vision.h"

#include <algorithm>

namespace fretwise {

namespace {

using Matrix = double[3][3];

// Machado, Oliveira and Fernandes, "A physiologically-based model for
// simulation of color vision deficiency" (IEEE TVCG 15, 2009): the matrices
// for severity 1, applied to linear sRGB.
constexpr Matrix kProtanopia = {
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
};
constexpr Matrix kDeuteranopia = {
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
};
constexpr Matrix kTritanopia = {
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
};

const Matrix& MatrixOf(ColourVision vision) {
  switch (vision) {
    case ColourVision::Protanopia: return kProtanopia;
    case ColourVision::Deuteranopia: return kDeuteranopia;
    case ColourVision::Tritanopia: return kTritanopia;
  }
  return kDeuteranopia;
}

}  // namespace

std::string_view ColourVisionName(ColourVision vision) {
  switch (vision) {
    case ColourVision::Protanopia: return "protanopia";
    case ColourVision::Deuteranopia: return "deuteranopia";
    case ColourVision::Tritanopia: return "tritanopia";
  }
  return {};
}

LinearRgb SimulatedVision(Colour colour, ColourVision vision) {
  const LinearRgb in = LinearOf(colour);
  const Matrix& m = MatrixOf(vision);
  // Clipped to what the screen can show.
  auto row = [&](int r) { return std::clamp(m[r][0] * in.red + m[r][1] * in.green + m[r][2] * in.blue, 0.0, 1.0); };
  return {row(0), row(1), row(2)};
}

}  // namespace fretwise
