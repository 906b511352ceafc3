/*
 * Translates the column choice to and from its settings text through one shared table, so both
 * directions use the same words.
 */
#include "core/settings/view_columns.h"

#include <array>

#include "core/model/named_values.h"

namespace fretwise {

namespace {

constexpr std::array<NamedValue<ViewColumns>, 2> kColumns{{{ViewColumns::One, "one"}, {ViewColumns::Auto, "auto"}}};

}  // namespace

std::optional<ViewColumns> ParseViewColumns(std::string_view text) { return ValueNamed(kColumns, text); }

std::string_view ViewColumnsName(ViewColumns columns) { return NameOf(kColumns, columns); }

}  // namespace fretwise
