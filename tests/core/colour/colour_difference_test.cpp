#include "core/colour/colour_difference.h"

#include <gtest/gtest.h>

#include "core/colour/colour_vision.h"

namespace fretwise {
namespace {

// Sharma, Wu and Dalal (2005), table 1: L*a*b* of two colours and their CIEDE2000 difference.
struct SharmaPair {
  Lab x;
  Lab y;
  double difference;
};
constexpr SharmaPair kSharmaPairs[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(Ciede2000, GivesThePublishedDifferenceOfEveryTestPairInEitherOrder) {
  int pair = 1;
  for (const SharmaPair& p : kSharmaPairs) {
    EXPECT_NEAR(Ciede2000(p.x, p.y), p.difference, 1e-4) << "pair " << pair;
    EXPECT_NEAR(Ciede2000(p.y, p.x), p.difference, 1e-4) << "pair " << pair << " reversed";
    ++pair;
  }
}

TEST(LabOf, PlacesWhiteBlackAndThePrimariesWhereCieLabHasThem) {
  struct Case {
    Colour colour;
    Lab lab;
  } const cases[] = {
      {MakeColour(255, 255, 255), {100, 0, 0}},
      {MakeColour(0, 0, 0), {0, 0, 0}},
      {MakeColour(255, 0, 0), {53.24, 80.09, 67.20}},
      {MakeColour(0, 255, 0), {87.73, -86.18, 83.18}},
      {MakeColour(0, 0, 255), {32.30, 79.19, -107.86}},
  };
  for (const Case& c : cases) {
    const Lab lab = LabOf(c.colour);
    EXPECT_NEAR(lab.lightness, c.lab.lightness, 0.02);
    EXPECT_NEAR(lab.a, c.lab.a, 0.05);
    EXPECT_NEAR(lab.b, c.lab.b, 0.05);
  }
}

double SimulatedDifference(Colour a, Colour b, ColourVision vision) {
  return Ciede2000(LabOf(SimulatedVision(a, vision)), LabOf(SimulatedVision(b, vision)));
}

TEST(SimulatedVision, LeavesGreysAndConfusesTheColoursEachKindConfuses) {
  for (const ColourVision vision : kColourVisions) {
    SCOPED_TRACE(ColourVisionName(vision));
    for (const int v : {0, 90, 180, 255}) {
      EXPECT_LT(Ciede2000(LabOf(SimulatedVision(MakeColour(v, v, v), vision)), LabOf(MakeColour(v, v, v))), 0.5);
    }
  }
  // Red and green of about the same lightness: one colour without red or green cones.
  const Colour red = MakeColour(200, 0, 0);
  const Colour green = MakeColour(0, 140, 0);
  EXPECT_GT(Ciede2000(LabOf(red), LabOf(green)), 50);
  EXPECT_LT(SimulatedDifference(red, green, ColourVision::Deuteranopia), 3);
  EXPECT_LT(SimulatedDifference(MakeColour(0, 140, 0), MakeColour(120, 120, 0), ColourVision::Deuteranopia), 1.5);
  // Without blue cones, blue and green come together and red stays apart.
  EXPECT_GT(SimulatedDifference(red, green, ColourVision::Tritanopia), 30);
  EXPECT_LT(SimulatedDifference(MakeColour(0, 120, 200), MakeColour(0, 140, 120), ColourVision::Tritanopia),
            Ciede2000(LabOf(MakeColour(0, 120, 200)), LabOf(MakeColour(0, 140, 120))) / 2);
}

}  // namespace
}  // namespace fretwise
