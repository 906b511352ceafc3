#include "core/settings/view_columns.h"

#include <array>

#include "core/model/ascii_case.h"

namespace fretwise {

namespace {

struct ColumnsText {
  ViewColumns columns;
  std::string_view name;
};
constexpr std::array<ColumnsText, 2> kColumns{{{ViewColumns::One, "one"}, {ViewColumns::Auto, "auto"}}};

}  // namespace

std::optional<ViewColumns> ParseViewColumns(std::string_view text) {
  for (const ColumnsText& entry : kColumns) {
    if (EqualIgnoringCase(entry.name, text)) return entry.columns;
  }
  return std::nullopt;
}

std::string_view ViewColumnsName(ViewColumns columns) {
  for (const ColumnsText& entry : kColumns) {
    if (entry.columns == columns) return entry.name;
  }
  return kColumns[0].name;
}

}  // namespace fretwise
