#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fretwise::cli {

// Writes one JSON value as it goes, byte for byte what the JSON library's
// dump prints for the same tree (UTF-8 kept, what is not UTF-8 replaced),
// without building the tree: a view of twelve blocks is thousands of small
// values.
class JsonText {
 public:
  // room: the bytes the caller expects to write, reserved at once. indent:
  // -1 for one compact line, else the spaces of each level, as the library
  // indents.
  explicit JsonText(std::size_t room = 0, int indent = -1) : indent_(indent) { text_.reserve(room); }

  JsonText& BeginObject() { return Open('{'); }
  JsonText& EndObject() { return Close('}'); }
  JsonText& BeginArray() { return Open('['); }
  JsonText& EndArray() { return Close(']'); }
  // The name of the next field; the field's value follows.
  JsonText& Key(std::string_view name);
  JsonText& String(std::string_view text);
  // A string, or null for an empty text.
  JsonText& StringOrNull(std::string_view text) { return text.empty() ? Null() : String(text); }
  JsonText& Int(std::int64_t value);
  JsonText& Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    return *this;
  }
  JsonText& Null() {
    Separate();
    text_ += "null";
    return *this;
  }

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
    if (depth_ == 0) return;
    const std::uint64_t level = std::uint64_t{1} << depth_;
    if ((written_ & level) != 0) text_ += ',';
    written_ |= level;
    if (indent_ >= 0) NewLine(depth_);
  }
  void NewLine(int depth);
  void Quoted(std::string_view text);

  std::string text_;
  int indent_;
  // Bit d: level d has a value already; answers nest a few levels deep, the
  // writer holds 63.
  std::uint64_t written_ = 0;
  int depth_ = 0;
  bool afterKey_ = false;
};

}  // namespace fretwise::cli
