#include "core/shapes/shape_bass.h"

#include <array>

#include "core/model/named_values.h"

namespace fretwise {

namespace {

constexpr std::array<NamedValue<ShapeBass>, 3> kBasses{
    {{ShapeBass::ByTuning, "tuning"}, {ShapeBass::Root, "root"}, {ShapeBass::Any, "any"}}};

}  // namespace

std::optional<ShapeBass> ParseShapeBass(std::string_view text) { return ValueNamed(kBasses, text); }

std::string_view ShapeBassName(ShapeBass bass) { return NameOf(kBasses, bass); }

}  // namespace fretwise
