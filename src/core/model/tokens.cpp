#include "core/model/tokens.h"

#include <limits>

namespace fretwise {

namespace {

constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at the start of text; stops adding once the value passes
// limit so that long digit runs cannot overflow.
int ReadDigits(std::string_view text, std::size_t& pos, int limit) {
  int value = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    if (value <= limit) value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return value > limit ? limit + 1 : value;
}

}  // namespace

std::vector<std::string_view> SplitTokens(std::string_view text, std::size_t maxChars) {
  text = text.substr(0, maxChars);
  std::vector<std::string_view> tokens;
  std::size_t pos = text.find_first_not_of(kSeparators);
  while (pos != std::string_view::npos) {
    const std::size_t end = text.find_first_of(kSeparators, pos);
    tokens.push_back(text.substr(pos, end == std::string_view::npos ? end : end - pos));
    pos = text.find_first_not_of(kSeparators, end);
  }
  return tokens;
}

std::int16_t LeadingNumber(std::string_view text) {
  std::size_t pos = 0;
  const int value = ReadDigits(text, pos, kInt16Max);
  return static_cast<std::int16_t>(value > kInt16Max ? kInt16Max : value);
}

std::int16_t LeadingInteger(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  // The negative side reaches one further than the positive one.
  const int limit = negative ? kInt16Max + 1 : kInt16Max;
  int value = ReadDigits(text, pos, limit);
  if (value > limit) value = limit;
  return static_cast<std::int16_t>(negative ? -value : value);
}

}  // namespace fretwise
