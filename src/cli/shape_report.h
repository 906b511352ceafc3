#pragma once
#include <cstddef>
#include <string>

#include "core/shapes/shape.h"

#include "core/shapes/selection_shapes.h"

namespace fretwise::cli {

class CliSession;
class JsonText;

// A shapes request as the command line and a batch line name it.
struct ShapeRequest {
  std::string key;
  std::string chord;
  std::string symbol;  // in place of key and chord; a slash bass keeps the shapes with that bass
  std::string tuning;
  bool strict = false;
  std::string bass;  // "root", "any", or empty for the tuning's (DefaultBass)
  int maxSpan = ShapeOptions{}.maxSpan;
  int maxFret = ShapeOptions{}.maxFret;
  std::size_t limit = 12;  // shapes listed, 0 for all: the search keeps at least these
};

// Checks the limits (1..24) and the bass, selects by exact name and searches.
// Throws CliError(2) naming what is wrong.
ShapeResult CalculateShapes(CliSession& session, const ShapeRequest& request);

// The first limit shapes (0: all) as the shapes command prints them: one a
// line, the frets in chord-chart order ("x32010", frets above 9 as "(10)"),
// then the sounding notes and their intervals.
std::string ShapeText(const ShapeResult& result, std::size_t limit);
// One JSON object: key, chord, structure, tuning and the shapes, each with its
// per-string arrays in the order of the tuning definition.
std::string ShapeJson(const ShapeResult& result, std::size_t limit);
// The same object written on json.
void WriteShapeJson(JsonText& json, const ShapeResult& result, std::size_t limit);

}  // namespace fretwise::cli
