#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fretwise {

// The separators of every list text in the settings file.
inline constexpr std::string_view kSeparators = " .,|\t";

// Splits at runs of separators; only the first maxChars characters are used.
std::vector<std::string_view> SplitTokens(std::string_view text, std::size_t maxChars = std::string_view::npos);

// The decimal number at the start of text (digits only, no sign), 0 when
// there is none; saturates at 32767.
std::int16_t LeadingNumber(std::string_view text);

// The decimal integer at the start of text after optional blanks, with one
// optional sign; 0 when there are no digits. Saturates to the 16-bit range.
std::int16_t LeadingInteger(std::string_view text);

}  // namespace fretwise
