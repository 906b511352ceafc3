#include "core/settings/colour_text.h"

#include <gtest/gtest.h>

namespace fretwise {
namespace {

struct TextToColour {
  const char* text;
  Colour colour;
};

TEST(ColourText, ReadsTheLowEightBitsOfThreeNumbers) {
  const TextToColour cases[] = {
      {"255 0 0", MakeColour(255, 0, 0)},         // pure red
      {"300 0 0", MakeColour(44, 0, 0)},          // 300 mod 256
      {"-1 -1 -1", 0xFFFFFFu},                    // white
      {"0 0 255", 0xFF0000u},                     // blue sits in the third byte
      {"  60\t 60   60 ", MakeColour(60, 60, 60)},  // blanks of any length
      {"+1 2 3", MakeColour(1, 2, 3)},
      {"257 258 259", MakeColour(1, 2, 3)},
      {"4294967297 0 0", MakeColour(1, 0, 0)},     // past 32 bits, still the low bits
      {"10 20 30 40", MakeColour(10, 20, 30)},     // a fourth number is not read
      {"7", MakeColour(7, 0, 0)},                  // nothing to carry: zero
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColourFromText(c.text), c.colour) << '"' << c.text << '"';
  }
}

TEST(ColourText, KeepsTheComponentsItCannotRead) {
  struct Case {
    const char* text;
    ColourComponents after;
  };
  const Case cases[] = {
      {"", {11, 22, 33}},
      {"5", {5, 22, 33}},
      {"5 6", {5, 6, 33}},
      {"5 x 7", {5, 22, 33}},   // reading stops at the first non-number
      {"1,2,3", {1, 22, 33}},   // a comma is not a blank
      {"- 5", {11, 22, 33}},    // a sign needs its digits
      {"red", {11, 22, 33}},
  };
  for (const auto& c : cases) {
    ColourComponents components{11, 22, 33};
    const Colour colour = ColourFromText(c.text, components);
    EXPECT_EQ(components, c.after) << '"' << c.text << '"';
    EXPECT_EQ(colour, MakeColour(c.after[0], c.after[1], c.after[2])) << '"' << c.text << '"';
  }
}

TEST(ColourText, CarriesMissingComponentsFromOneReadToTheNext) {
  ColourComponents components{0, 0, 0};
  EXPECT_EQ(ColourFromText("10 20 30", components), MakeColour(10, 20, 30));
  EXPECT_EQ(ColourFromText("40", components), MakeColour(40, 20, 30));
  EXPECT_EQ(ColourFromText("", components), MakeColour(40, 20, 30));
  EXPECT_EQ(ColourFromText("300 -1", components), MakeColour(44, 255, 30));
}

TEST(ColourText, WritesRedGreenBlueAndReadsBack) {
  struct Case {
    Colour colour;
    const char* text;
  };
  const Case cases[] = {
      {MakeColour(0, 0, 255), "0 0 255"},
      {MakeColour(60, 60, 60), "60 60 60"},
      {MakeColour(200, 0, 0), "200 0 0"},
      {0, "0 0 0"},
      {0xFFFFFFu, "255 255 255"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColourToText(c.colour), c.text);
    EXPECT_EQ(ColourFromText(ColourToText(c.colour)), c.colour);
  }
}

}  // namespace
}  // namespace fretwise
