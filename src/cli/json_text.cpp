#include "cli/json_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <nlohmann/json.hpp>

namespace fretwise::cli {

namespace {

// Bytes the library writes as they are, whatever surrounds them.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> table{};
  for (int c = 0x20; c < 0x7F; ++c) table[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return table;
}();

}  // namespace

JsonText& JsonText::Key(std::string_view name) {
  Separate();
  Quoted(name);
  text_ += indent_ >= 0 ? ": " : ":";
  afterKey_ = true;
  return *this;
}

JsonText& JsonText::String(std::string_view text) {
  Separate();
  Quoted(text);
  return *this;
}

JsonText& JsonText::Int(std::int64_t value) {
  Separate();
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text_.append(digits, end);
  return *this;
}

JsonText& JsonText::Open(char bracket) {
  Separate();
  text_ += bracket;
  ++depth_;
  assert(depth_ < 64);
  written_ &= ~(std::uint64_t{1} << depth_);
  return *this;
}

JsonText& JsonText::Close(char bracket) {
  // An empty object or array stays on its line, as the library writes it.
  if (indent_ >= 0 && (written_ & (std::uint64_t{1} << depth_)) != 0) NewLine(depth_ - 1);
  text_ += bracket;
  --depth_;
  return *this;
}

void JsonText::NewLine(int depth) {
  text_ += '\n';
  text_.append(static_cast<std::size_t>(depth * indent_), ' ');
}

void JsonText::Quoted(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return kPlain[static_cast<unsigned char>(c)]; })) {
    text_ += '"';
    text_ += text;
    text_ += '"';
    return;
  }
  // Escapes and byte checks are the library's own, so the two never differ.
  text_ += nlohmann::ordered_json(std::string(text)).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace fretwise::cli
