#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fretwise::cli {

// Writes one compact JSON value as it goes, byte for byte what the JSON
// library's dump prints for the same tree (UTF-8 kept, what is not UTF-8
// replaced), without building the tree: a view of twelve blocks is thousands
// of small values.
class JsonText {
 public:
  JsonText& BeginObject() { return Open('{'); }
  JsonText& EndObject() { return Close('}'); }
  JsonText& BeginArray() { return Open('['); }
  JsonText& EndArray() { return Close(']'); }
  // The name of the next field; the field's value follows.
  JsonText& Key(std::string_view name);
  JsonText& String(std::string_view text);
  JsonText& Int(std::int64_t value);
  JsonText& Null();
  // A value already written as JSON.
  JsonText& Raw(std::string_view json);

  const std::string& Text() const { return text_; }

 private:
  JsonText& Open(char bracket);
  JsonText& Close(char bracket);
  void Separate();
  void Quoted(std::string_view text);

  std::string text_;
  std::vector<bool> firstInLevel_;
  bool afterKey_ = false;
};

}  // namespace fretwise::cli
