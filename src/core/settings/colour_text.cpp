#include "core/settings/colour_text.h"

#include <cstdint>
#include <cstdio>

namespace fretwise {
namespace {

constexpr bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// One "%d" item: blanks, an optional sign, at least one digit. Only the low
// bits of the number matter, so it is gathered modulo 2^32 and never overflows.
bool ReadNumber(std::string_view& text, int& number) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t digits = i;
  std::uint32_t value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    ++i;
  }
  if (i == digits) return false;
  number = static_cast<int>(negative ? 0u - value : value);
  text.remove_prefix(i);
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
