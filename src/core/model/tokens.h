#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// The tokens of a list text, read in place: split at runs of separators;
// only the first maxChars characters are used. Allocates nothing, so that a
// catalogue of hundreds of definitions parses without a vector each.
class TokenRange {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string_view*;
    using reference = std::string_view;

    Iterator() = default;
    std::string_view operator*() const { return text_.substr(begin_, end_ - begin_); }
    Iterator& operator++() {
      Seek(end_);
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      Seek(end_);
      return before;
    }
    bool operator==(const Iterator& other) const { return begin_ == other.begin_; }

   private:
    friend class TokenRange;
    Iterator(std::string_view text, std::size_t from) : text_(text) { Seek(from); }
    void Seek(std::size_t from);

    std::string_view text_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
  };

  explicit TokenRange(std::string_view text, std::size_t maxChars = std::string_view::npos)
      : text_(text.substr(0, maxChars)) {}
  Iterator begin() const { return {text_, 0}; }
  Iterator end() const { return {text_, text_.size()}; }
  bool empty() const { return begin() == end(); }
  std::string_view front() const { return *begin(); }

 private:
  std::string_view text_;
};

// The same tokens as a list, for a caller that indexes them.
std::vector<std::string_view> SplitTokens(std::string_view text, std::size_t maxChars = std::string_view::npos);

// The decimal number at the start of text (digits only, no sign), 0 when
// there is none; saturates at 32767.
std::int16_t LeadingNumber(std::string_view text);

// The integer ScanInteger finds; 0 when there are no digits. Saturates to
// the 16-bit range.
std::int16_t LeadingInteger(std::string_view text);

}  // namespace fretwise
