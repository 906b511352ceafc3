#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace fretwise {

// ASCII case-insensitive hashing and comparison of names; other bytes compare
// as they are.
struct NameHash {
  // Not noexcept on purpose: so the standard hash tables keep each entry's
  // hash, and a lookup in a long bucket chain does not hash every name in it
  // again to find where the chain ends.
  std::size_t operator()(std::string_view name) const;
  using is_transparent = void;  // a table keyed by strings is searched with views
};
struct NameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept;
};

// The parsed text of a settings file. Every name and value is a view into the
// text the document owns, so a document is built in place and never copied.
// Lines before the first section and lines without "=" are not entries;
// ";" and "#" start comment lines; a section that stands twice is read as
// one, its entries in file order; the first of duplicate names wins.
class ProfileDocument {
 public:
  explicit ProfileDocument(std::string text);
  ProfileDocument(const ProfileDocument&) = delete;
  ProfileDocument& operator=(const ProfileDocument&) = delete;

  const std::string& Text() const { return text_; }

  // The trimmed value, or nothing when the section or the key is missing.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  // The section's key names in file order, each once (first spelling).
  const std::vector<std::string_view>* Keys(std::string_view section) const;

  // The whole text with the key set to value; every other byte stays. A new
  // key goes after the last entry line of the section's first block, a new
  // section at the end. The caller has checked that the names and the value
  // can stand in a line (see PlaceableEntry).
  std::string WithValue(std::string_view section, std::string_view key,
                        std::string_view value) const;

  // What is computed from this text once and kept with it, one T per
  // document, built from it as T(document) on first use. An edited file is a
  // new document, so what is derived from it follows the file.
  template <class T>
  const T& Derived() const {
    const std::lock_guard lock(derivedMutex_);
    for (const auto& [type, value] : derived_) {
      if (*type == typeid(T)) return *static_cast<const T*>(value.get());
    }
    std::shared_ptr<const T> made = std::make_shared<const T>(*this);
    const T& result = *made;
    derived_.emplace_back(&typeid(T), std::move(made));
    return result;
  }

 private:
  struct Line {
    std::size_t begin = 0;
    std::size_t length = 0;  // without the line end
    std::size_t end = 0;     // line end: 0, 1 (LF or CR) or 2 (CRLF)
  };
  struct Entry {
    std::size_t line = 0;
    std::size_t valueBegin = 0;  // offset of the trimmed value in the text
    std::size_t valueLength = 0;
    std::string_view value;
  };
  struct Section {
    std::size_t headerLine = 0;
    std::size_t lastEntryLine = 0;  // in the first block; the header when it has none
    std::vector<std::string_view> names;
    std::unordered_map<std::string_view, Entry, NameHash, NameEqual> entries;
  };

  void Parse();
  std::string_view LineText(const Line& line) const;
  std::string NewLineEnd() const { return std::string(lineEnd_); }

  std::string text_;
  std::size_t bodyBegin_ = 0;  // past a byte-order mark
  std::string_view lineEnd_ = "\n";  // the first line's, for lines a write adds
  std::vector<Line> lines_;
  std::vector<Section> sections_;
  std::unordered_map<std::string_view, std::size_t, NameHash, NameEqual> sectionIndex_;
  mutable std::recursive_mutex derivedMutex_;
  // A handful of kinds at most: a scan beats hashing the type's name.
  mutable std::vector<std::pair<const std::type_info*, std::shared_ptr<const void>>> derived_;
};

// Whether section, key and value written as "[section]" and "key=value" lines
// read back as the same entry (no line breaks or NUL bytes, no "]" in the
// section, no "=" in the key, a key that does not look like a header or a
// comment).
bool PlaceableEntry(std::string_view section, std::string_view key, std::string_view value);

}  // namespace fretwise
