#include "cli/shape_report.h"

#include <algorithm>
#include <tuple>

#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/json_object.h"
#include "core/context.h"
#include "core/settings/named_selection.h"

#include "core/model/note.h"
#include "core/shapes/shape_diagram.h"

namespace fretwise::cli {

namespace {

constexpr int kFretLimit = 24;

int InRange(int value, const char* option) {
  if (value < 1 || value > kFretLimit) {
    throw CliError(2, std::string(option) + " out of range: " + std::to_string(value) + " (1.." +
                          std::to_string(kFretLimit) + ")");
  }
  return value;
}

std::size_t Shown(const ShapeResult& result, std::size_t limit) {
  return limit == 0 ? result.Shapes.size() : std::min(limit, result.Shapes.size());
}

nlohmann::ordered_json OrNull(std::string_view text) {
  return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(std::string(text));
}

}  // namespace

ShapeResult CalculateShapes(CliSession& session, const ShapeRequest& request) {
  ShapeOptions options;
  options.maxSpan = InRange(request.maxSpan, "--max-span");
  options.maxFret = InRange(request.maxFret, "--max-fret");
  if (request.bass != "root" && request.bass != "any") {
    throw CliError(2, "--bass must be root or any: " + request.bass);
  }
  options.bass = request.bass == "any" ? ShapeBass::Any : ShapeBass::Root;
  session.SetStrict(request.strict);
  Context& ctx = session.Ctx();
  for (const auto& [list, name, what] : {std::tuple(ctx.Lists.KeyCombo, &request.key, "key"),
                                         std::tuple(ctx.Lists.ChordCombo, &request.chord, "chord")}) {
    if (const SelectionFailure failure = SelectExactName(list, *name, what)) throw CliError(2, *failure);
  }
  session.SelectTuning(request.tuning);
  std::optional<ShapeResult> result = SearchSelectedShapes(ctx, options);
  if (!result) throw CliError(2, "nothing to search for this selection");
  return std::move(*result);
}

std::string ShapeText(const ShapeResult& result, std::size_t limit) {
  TNote names;
  std::string text;
  for (std::size_t i = 0; i < Shown(result, limit); ++i) {
    const Shape& shape = result.Shapes[i];
    std::string notes;
    std::string intervals;
    for (std::size_t s = 0; s < shape.frets.size(); ++s) {
      if (shape.frets[s] < 0) continue;
      notes += (notes.empty() ? "" : " ") + ShapeNoteName(result, shape.notes[s], shape.intervals[s]);
      intervals += (intervals.empty() ? "" : " ") + std::string(names.IntervalName(shape.intervals[s]));
    }
    text += ChordChart(shape) + "  " + notes + "  " + intervals + '\n';
  }
  return text;
}

nlohmann::ordered_json ShapeJson(const ShapeResult& result, std::size_t limit) {
  TNote names;
  nlohmann::ordered_json shapes = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < Shown(result, limit); ++i) {
    const Shape& shape = result.Shapes[i];
    nlohmann::ordered_json notes = nlohmann::ordered_json::array();
    nlohmann::ordered_json intervals = nlohmann::ordered_json::array();
    for (std::size_t s = 0; s < shape.frets.size(); ++s) {
      const bool sounds = shape.frets[s] >= 0;
      notes.push_back(sounds ? OrNull(ShapeNoteName(result, shape.notes[s], shape.intervals[s])) : nullptr);
      intervals.push_back(sounds ? OrNull(names.IntervalName(shape.intervals[s])) : nullptr);
    }
    nlohmann::ordered_json omitted = nlohmann::ordered_json::array();
    for (const IntervalCode code : shape.omitted) omitted.push_back(std::string(names.IntervalName(code)));
    nlohmann::ordered_json entry = ObjectWithRoom(8);
    entry["frets"] = shape.frets;
    entry["fingers"] = shape.fingers;
    entry["barre"] = shape.barre ? nlohmann::ordered_json{{"fret", shape.barre->fret},
                                                          {"from", shape.barre->from},
                                                          {"to", shape.barre->to}}
                                 : nlohmann::ordered_json(nullptr);
    entry["notes"] = std::move(notes);
    entry["intervals"] = std::move(intervals);
    entry["omitted"] = std::move(omitted);
    entry["lowest_fret"] = shape.lowestFret;
    entry["span"] = shape.span;
    shapes.push_back(std::move(entry));
  }
  nlohmann::ordered_json report = ObjectWithRoom(5);
  report["key"] = result.KeyText;
  report["chord"] = result.ChordName;
  report["structure"] = result.StructureText;
  report["tuning"] = result.TuningName;
  report["shapes"] = std::move(shapes);
  return report;
}

}  // namespace fretwise::cli
