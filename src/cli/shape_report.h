#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "core/shapes/selection_shapes.h"

namespace fretwise::cli {

// The first limit shapes (0: all) as the shapes command prints them: one a
// line, the frets in chord-chart order ("x32010", frets above 9 as "(10)"),
// then the sounding notes and their intervals.
std::string ShapeText(const ShapeResult& result, std::size_t limit);
// One JSON object: key, chord, structure, tuning and the shapes, each with its
// per-string arrays in the order of the tuning definition.
nlohmann::ordered_json ShapeJson(const ShapeResult& result, std::size_t limit);

}  // namespace fretwise::cli
