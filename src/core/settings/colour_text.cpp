#include "core/settings/colour_text.h"

#include <cstdint>
#include <cstdio>

#include "core/model/tokens.h"

namespace fretwise {
namespace {

// One "%d" item: blanks, an optional sign, at least one digit. Only the low
// bits of the number matter, so it is gathered modulo 2^32 and never overflows.
bool ReadNumber(std::string_view& text, int& number) {
  const IntegerText found = ScanInteger(text);
  if (found.digits.empty()) return false;
  std::uint32_t value = 0;
  for (const char digit : found.digits) value = value * 10u + static_cast<std::uint32_t>(digit - '0');
  number = static_cast<int>(found.negative ? 0u - value : value);
  text.remove_prefix(found.end);
  return true;
}

}  // namespace

Colour ColourFromText(std::string_view text, ColourComponents& components) {
  for (int& component : components) {
    if (!ReadNumber(text, component)) break;
  }
  return MakeColour(components[0], components[1], components[2]);
}

Colour ColourFromText(std::string_view text) {
  ColourComponents components{0, 0, 0};
  return ColourFromText(text, components);
}

std::string ColourToText(Colour colour) {
  char text[16];
  std::snprintf(text, sizeof text, "%d %d %d", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

}  // namespace fretwise
