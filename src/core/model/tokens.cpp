/*
 * Splits list texts into tokens and reads decimal numbers with saturation. Tokens and digit runs
 * are views into the caller's text, which must outlive them. Both number readers end in
 * ReadDigits; the signed one first lets ScanInteger strip blanks and sign.
 */
#include "core/model/tokens.h"

#include <array>
#include <limits>

namespace fretwise {

namespace {

constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();

// A byte table: the tokeniser runs over every definition of a catalogue.
constexpr std::array<bool, 256> kIsSeparator = [] {
  std::array<bool, 256> table{};
  // The cast keeps the index in 0..255 even where char is signed.
  for (const char c : kSeparators) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

// Reads the digits at the start of text; stops adding once the value passes
// limit so that long digit runs cannot overflow.
int ReadDigits(std::string_view text, std::size_t& pos, int limit) {
  int value = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    // Digits past the limit are consumed but not added, so value never exceeds 10 * limit + 9.
    if (value <= limit) value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  // Every excess becomes limit + 1, which callers cut to their bound: "99999" with limit 32767
  // returns 32768, and LeadingNumber gives 32767.
  return value > limit ? limit + 1 : value;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

IntegerText ScanInteger(std::string_view text) {
  IntegerText found;
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    found.negative = text[pos] == '-';
    ++pos;
  }
  const std::size_t first = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  found.digits = text.substr(first, pos - first);
  found.end = found.digits.empty() ? 0 : pos;
  return found;
}

void TokenRange::Iterator::Seek(std::size_t from) {
  // Skipping separators first means no token is empty, and trailing ones leave begin_ at the
  // text's size, where it equals end().
  begin_ = from;
  while (begin_ < text_.size() && kIsSeparator[static_cast<unsigned char>(text_[begin_])]) ++begin_;
  end_ = begin_;
  while (end_ < text_.size() && !kIsSeparator[static_cast<unsigned char>(text_[end_])]) ++end_;
}

std::vector<std::string_view> SplitTokens(std::string_view text, std::size_t maxChars) {
  const TokenRange tokens(text, maxChars);
  return {tokens.begin(), tokens.end()};
}

std::int16_t LeadingNumber(std::string_view text) {
  std::size_t pos = 0;
  const int value = ReadDigits(text, pos, kInt16Max);
  return static_cast<std::int16_t>(value > kInt16Max ? kInt16Max : value);
}

std::int16_t LeadingInteger(std::string_view text) {
  const IntegerText found = ScanInteger(text);
  // The negative side reaches one further than the positive one.
  const int limit = found.negative ? kInt16Max + 1 : kInt16Max;
  std::size_t pos = 0;
  int value = ReadDigits(found.digits, pos, limit);
  if (value > limit) value = limit;
  // Negating as int lets 32768 become -32768 before the narrowing.
  return static_cast<std::int16_t>(found.negative ? -value : value);
}

}  // namespace fretwise
