#pragma once
#include <string_view>

namespace fretwise {

// The one case rule of names and list entries: only the ASCII letters A-Z and
// a-z have a case; every other byte (UTF-8 or a code page alike) matches and
// sorts only as itself.

constexpr char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char ToUpperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b);
// Byte order of the folded texts, bytes taken as unsigned; a prefix first.
bool LessIgnoringCase(std::string_view a, std::string_view b);
bool BeginsIgnoringCase(std::string_view text, std::string_view prefix);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

}  // namespace fretwise
