#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fretwise::cli {

// Writes one compact JSON value as it goes, byte for byte what the JSON
// library's dump prints for the same tree (UTF-8 kept, what is not UTF-8
// replaced), without building the tree: a view of twelve blocks is thousands
// of small values.
class JsonText {
 public:
  // room: the bytes the caller expects to write, reserved at once.
  explicit JsonText(std::size_t room = 0) { text_.reserve(room); }

  JsonText& BeginObject() { return Open('{'); }
  JsonText& EndObject() { return Close('}'); }
  JsonText& BeginArray() { return Open('['); }
  JsonText& EndArray() { return Close(']'); }
  // The name of the next field; the field's value follows.
  JsonText& Key(std::string_view name);
  JsonText& String(std::string_view text);
  JsonText& Int(std::int64_t value);
  JsonText& Null() {
    Separate();
    text_ += "null";
    return *this;
  }
  // A value already written as JSON.
  JsonText& Raw(std::string_view json);

  const std::string& Text() const { return text_; }

 private:
  JsonText& Open(char bracket);
  JsonText& Close(char bracket);
  // Inline: it runs before each of the thousands of values of a view.
  void Separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    const std::uint64_t level = std::uint64_t{1} << (depth_ & 63);
    if (depth_ > 0 && (written_ & level) != 0) text_ += ',';
    written_ |= level;
  }
  void Quoted(std::string_view text);

  std::string text_;
  // Bit d: level d has a value already; answers nest a few levels deep, the
  // writer holds 63.
  std::uint64_t written_ = 0;
  int depth_ = 0;
  bool afterKey_ = false;
};

}  // namespace fretwise::cli
