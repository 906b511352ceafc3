#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace fretwise::cli {

// Writes one JSON value as it goes, byte for byte what the JSON library's
// dump prints for the same tree (UTF-8 kept, what is not UTF-8 replaced),
// without building the tree: a view of twelve blocks is thousands of small
// values. It writes into room it keeps at the end of its text, which it
// gives back when it ends or when the text is asked for.
class JsonText {
 public:
  // Appends to out, which must outlive the writer: a batch writes its answers
  // straight into its output buffer. indent: -1 for one compact line, else
  // the spaces of each level, as the library indents.
  explicit JsonText(std::string& out, int indent = -1);
  // Into a text of its own, room bytes reserved at once.
  explicit JsonText(std::size_t room = 0, int indent = -1);
  ~JsonText() { Trim(); }
  JsonText(const JsonText&) = delete;
  JsonText& operator=(const JsonText&) = delete;

  JsonText& BeginObject() { return Open('{'); }
  JsonText& EndObject() { return Close('}'); }
  JsonText& BeginArray() { return Open('['); }
  JsonText& EndArray() { return Close(']'); }
  // The name of the next field; the field's value follows. A name written
  // in the code is plain ASCII and goes out as it is.
  template <std::size_t N>
  JsonText& Key(const char (&name)[N]) {
    Separate();
    Room(N + 2);
    *at_++ = '"';
    std::memcpy(at_, name, N - 1);
    at_ += N - 1;
    *at_++ = '"';
    Put(indent_ >= 0 ? std::string_view(": ") : std::string_view(":"));
    afterKey_ = true;
    return *this;
  }
  JsonText& Key(std::string_view name) {
    Separate();
    Quoted(name);
    if (indent_ >= 0) {
      Put(": ");
    } else {
      Put(":");
    }
    afterKey_ = true;
    return *this;
  }
  JsonText& String(std::string_view text) {
    Separate();
    Quoted(text);
    return *this;
  }
  // A string, or null for an empty text.
  JsonText& StringOrNull(std::string_view text) { return text.empty() ? Null() : String(text); }
  // A value written as JSON already, by a writer like this one.
  JsonText& Raw(std::string_view json) {
    Separate();
    Put(json);
    return *this;
  }
  JsonText& Int(std::int64_t value);
  JsonText& Bool(bool value) {
    Separate();
    Put(value ? std::string_view("true") : std::string_view("false"));
    return *this;
  }
  JsonText& Null() {
    Separate();
    Put("null");
    return *this;
  }

  // What was written, and what the text held before.
  const std::string& Text() {
    Trim();
    return *text_;
  }

 private:
  JsonText& Open(char bracket) {
    Separate();
    Put(bracket);
    ++depth_;
    written_ &= ~(std::uint64_t{1} << depth_);
    return *this;
  }
  JsonText& Close(char bracket) {
    // An empty object or array stays on its line, as the library writes it.
    if (indent_ >= 0 && (written_ & (std::uint64_t{1} << depth_)) != 0) NewLine(depth_ - 1);
    Put(bracket);
    --depth_;
    return *this;
  }
  void Separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (depth_ == 0) return;
    const std::uint64_t level = std::uint64_t{1} << depth_;
    if ((written_ & level) != 0) Put(',');
    written_ |= level;
    if (indent_ >= 0) NewLine(depth_);
  }
  void NewLine(int depth);
  void Quoted(std::string_view text) {
    Room(text.size() + 2);
    char* out = at_;
    *out++ = '"';
    for (const char c : text) {
      if (!Plain(c)) return Escaped(text);
      *out++ = c;
    }
    *out++ = '"';
    at_ = out;
  }
  void Escaped(std::string_view text);
  // Bytes the library writes as they are, whatever surrounds them.
  static bool Plain(char c) { return kPlain[static_cast<unsigned char>(c)]; }
  static constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> table{};
    for (int c = 0x20; c < 0x7F; ++c) table[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return table;
  }();

  void Put(char c) {
    Room(1);
    *at_++ = c;
  }
  void Put(std::string_view bytes) {
    Room(bytes.size());
    std::memcpy(at_, bytes.data(), bytes.size());
    at_ += bytes.size();
  }
  void Room(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - at_) < bytes) Grow(bytes);
  }
  void Grow(std::size_t bytes);
  void Trim();

  std::string own_;
  std::string* text_;
  std::size_t start_ = 0;  // where this value begins in text_
  char* at_ = nullptr;   // the next byte to write, in text_'s room
  char* end_ = nullptr;  // the end of the room
  int indent_;
  // Bit d: level d has a value already; answers nest a few levels deep, the
  // writer holds 63.
  std::uint64_t written_ = 0;
  int depth_ = 0;
  bool afterKey_ = false;
};

}  // namespace fretwise::cli
