#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fretwise {

// Blanks as the C library knows them: space, tab, line feed, vertical tab,
// form feed, carriage return.
constexpr bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// text without the blanks at either end.
std::string_view TrimBlanks(std::string_view text);

// The parts of a decimal integer at the start of text: blanks, one optional
// sign, then the digits (none when the text has no number there).
struct IntegerText {
  bool negative = false;
  std::string_view digits;
  std::size_t end = 0;  // just past the digits; 0 when there are none
};
IntegerText ScanInteger(std::string_view text);

// The separators of every list text in the settings file.
inline constexpr std::string_view kSeparators = " .,|\t";

// Splits at runs of separators; only the first maxChars characters are used.
std::vector<std::string_view> SplitTokens(std::string_view text, std::size_t maxChars = std::string_view::npos);

// The decimal number at the start of text (digits only, no sign), 0 when
// there is none; saturates at 32767.
std::int16_t LeadingNumber(std::string_view text);

// The integer ScanInteger finds; 0 when there are no digits. Saturates to
// the 16-bit range.
std::int16_t LeadingInteger(std::string_view text);

}  // namespace fretwise
