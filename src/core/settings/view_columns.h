#pragma once
#include <optional>
#include <string_view>

namespace fretwise {

// How the screen view places its blocks: One below the other (what a
// settings file without a Columns key shows), or Auto: side by side in as
// many columns as the window's width holds. The printout always has one.
enum class ViewColumns { One, Auto };

// "one" or "auto", ASCII case ignored; empty otherwise.
std::optional<ViewColumns> ParseViewColumns(std::string_view text);
// The settings-file text of a choice.
std::string_view ViewColumnsName(ViewColumns columns);

}  // namespace fretwise
