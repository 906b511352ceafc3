/*
 * Compares texts byte by byte through FoldCase, without a locale or a folded copy. Equality, which
 * the prefix test reuses, and the substring search share one byte match.
 */
#include "core/model/ascii_case.h"

#include <algorithm>

namespace fretwise {

namespace {

bool SameIgnoringCase(char x, char y) { return FoldCase(x) == FoldCase(y); }

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Names are mostly asked for as the file spells them: bytes first.
  return a.size() == b.size() && (a == b || std::equal(a.begin(), a.end(), b.begin(), SameIgnoringCase));
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Where char is signed, bytes from 0x80 up would sort before the letters without these casts.
    return static_cast<unsigned char>(FoldCase(x)) < static_cast<unsigned char>(FoldCase(y));
  });
}

bool BeginsIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  // An empty part counts as contained, except in an empty text, where start and end coincide.
  return std::search(text.begin(), text.end(), part.begin(), part.end(), SameIgnoringCase) != text.end();
}

}  // namespace fretwise
