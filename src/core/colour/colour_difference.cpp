#include "core/colour/colour_difference.h"

#include <cmath>
#include <numbers>

namespace fretwise {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The sRGB primaries to CIE XYZ, with Y of white 1.
constexpr double kToXyz[3][3] = {
    {0.4124564, 0.3575761, 0.1804375},
    {0.2126729, 0.7151522, 0.0721750},
    {0.0193339, 0.1191920, 0.9503041},
};
constexpr double kWhite[3] = {0.95047, 1.0, 1.08883};

double LabCurve(double t) {
  constexpr double kDelta = 6.0 / 29;
  return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29;
}

// Hue angle in degrees, 0..360; 0 for a grey.
double HueOf(double b, double a) {
  if (a == 0 && b == 0) return 0;
  const double h = std::atan2(b, a) / kDegree;
  return h < 0 ? h + 360 : h;
}

double Pow7(double x) { return x * x * x * x * x * x * x; }

}  // namespace

Lab LabOf(const LinearRgb& rgb) {
  const double in[3] = {rgb.red, rgb.green, rgb.blue};
  double f[3];
  for (int row = 0; row < 3; ++row) {
    const double xyz = kToXyz[row][0] * in[0] + kToXyz[row][1] * in[1] + kToXyz[row][2] * in[2];
    f[row] = LabCurve(xyz / kWhite[row]);
  }
  return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

// After Sharma, Wu and Dalal, "The CIEDE2000 colour-difference formula:
// implementation notes, supplementary test data and mathematical
// observations" (Color Research and Application 30, 2005), whose test pairs
// the tests check.
double Ciede2000(const Lab& x, const Lab& y) {
  const double c1 = std::hypot(x.a, x.b);
  const double c2 = std::hypot(y.a, y.b);
  const double meanC7 = Pow7((c1 + c2) / 2);
  const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + Pow7(25.0))));
  const double a1 = (1 + g) * x.a;
  const double a2 = (1 + g) * y.a;
  const double cp1 = std::hypot(a1, x.b);
  const double cp2 = std::hypot(a2, y.b);
  const double h1 = HueOf(x.b, a1);
  const double h2 = HueOf(y.b, a2);
  const bool grey = cp1 * cp2 == 0;

  double dh = grey ? 0 : h2 - h1;
  if (dh > 180) dh -= 360;
  if (dh < -180) dh += 360;
  const double dL = y.lightness - x.lightness;
  const double dC = cp2 - cp1;
  const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(dh / 2 * kDegree);

  const double meanL = (x.lightness + y.lightness) / 2;
  const double meanCp = (cp1 + cp2) / 2;
  double meanH = h1 + h2;
  if (!grey) {
    if (std::abs(h1 - h2) > 180) meanH += meanH < 360 ? 360 : -360;
    meanH /= 2;
  }
  const double t = 1 - 0.17 * std::cos((meanH - 30) * kDegree) + 0.24 * std::cos(2 * meanH * kDegree) +
                   0.32 * std::cos((3 * meanH + 6) * kDegree) - 0.20 * std::cos((4 * meanH - 63) * kDegree);
  const double l50 = (meanL - 50) * (meanL - 50);
  const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
  const double sC = 1 + 0.045 * meanCp;
  const double sH = 1 + 0.015 * meanCp * t;
  const double rotation = 30 * std::exp(-((meanH - 275) / 25) * ((meanH - 275) / 25));
  const double meanCp7 = Pow7(meanCp);
  const double rT = -2 * std::sqrt(meanCp7 / (meanCp7 + Pow7(25.0))) * std::sin(2 * rotation * kDegree);

  const double l = dL / sL;
  const double c = dC / sC;
  const double h = dH / sH;
  return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

}  // namespace fretwise
