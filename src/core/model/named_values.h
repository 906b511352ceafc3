#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/model/ascii_case.h"

namespace fretwise {

// One value of a setting that the settings file writes as a word.
template <class Value>
struct NamedValue {
  Value value;
  std::string_view name;
};

// The value the word names, ASCII case ignored; empty when none does.
template <class Value, std::size_t N>
std::optional<Value> ValueNamed(const std::array<NamedValue<Value>, N>& table, std::string_view word) {
  for (const NamedValue<Value>& entry : table) {
    if (EqualIgnoringCase(entry.name, word)) return entry.value;
  }
  return std::nullopt;
}

// The word for value; the first entry's for a value the table lacks.
template <class Value, std::size_t N>
std::string_view NameOf(const std::array<NamedValue<Value>, N>& table, Value value) {
  for (const NamedValue<Value>& entry : table) {
    if (entry.value == value) return entry.name;
  }
  return table[0].name;
}

}  // namespace fretwise
