#include "cli/shape_report.h"

#include <algorithm>
#include <tuple>

#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/json_text.h"
#include "cli/symbol_selection.h"
#include "core/context.h"
#include "core/settings/named_selection.h"

#include "core/model/note.h"
#include "core/shapes/shape_diagram.h"
#include "core/view/calculate.h"

namespace fretwise::cli {

namespace {

constexpr int kFretLimit = 24;

// Both bounds are allowed: 1 and 24 pass, 0 and 25 throw. The option's name goes into the message
// so that one check serves both limits.
int InRange(int value, const char* option) {
  if (value < 1 || value > kFretLimit) {
    throw CliError(2, std::string(option) + " out of range: " + std::to_string(value) + " (1.." +
                          std::to_string(kFretLimit) + ")");
  }
  return value;
}

// With three shapes found, a limit of 5 or 0 gives 3 and a limit of 2 gives 2, so the loops never
// index past the end.
std::size_t Shown(const ShapeResult& result, std::size_t limit) {
  return limit == 0 ? result.Shapes.size() : std::min(limit, result.Shapes.size());
}

}  // namespace

ShapeResult CalculateShapes(CliSession& session, const ShapeRequest& request) {
  ShapeOptions options;
  options.maxSpan = InRange(request.maxSpan, "--max-span");
  options.maxFret = InRange(request.maxFret, "--max-fret");
  options.maxShapes = request.limit == 0 ? 0 : std::max(request.limit, options.maxShapes);
  if (!request.bass.empty() && request.bass != "root" && request.bass != "any") {
    throw CliError(2, "--bass must be root or any: " + request.bass);
  }
  options.bass = request.bass.empty() ? ShapeBass::ByTuning : request.bass == "any" ? ShapeBass::Any : ShapeBass::Root;
  session.SetStrict(request.strict);
  Context& ctx = session.Ctx();
  SymbolSelection named{request.key, request.chord};
  if (!request.symbol.empty()) {
    named = SelectSymbol(session, request.symbol);
    options.bassPitch = named.slashBass;
  } else if (named.key.empty() || named.chord.empty()) {
    throw CliError(2, "--key and --chord, or --symbol, are required");
  } else {
    named.key = session.KeyNamed(named.key);
  }
  for (const auto& [list, name, what] : {std::tuple(ctx.Lists.KeyCombo, &named.key, "key"),
                                         std::tuple(ctx.Lists.ChordCombo, &named.chord, "chord")}) {
    if (const SelectionFailure failure = SelectExactName(list, *name, what)) throw CliError(2, *failure);
  }
  session.SelectTuning(request.tuning);
  std::optional<ShapeResult> result =
      SearchShapesOf(ctx.Profile, SearchSettingsOf(ctx), ReadSelection(ctx.Lists), options);
  if (!result) throw CliError(2, "nothing to search for this selection");
  return std::move(*result);
}

std::string ShapeText(const ShapeResult& result, std::size_t limit) {
  std::string text;
  for (std::size_t i = 0; i < Shown(result, limit); ++i) text += ShapeLine(result, result.Shapes[i]) + '\n';
  return text;
}

std::string ShapeJson(const ShapeResult& result, std::size_t limit) {
  JsonText json(1024);
  WriteShapeJson(json, result, limit);
  return json.Text();
}

void WriteShapeJson(JsonText& json, const ShapeResult& result, std::size_t limit) {
  TNote names;
  const bool written = result.Notation != NoteNotation::English;
  json.BeginObject().Key("key").String(result.KeyText);
  if (written) {
    json.Key("notation").String(NotationName(result.Notation));
    json.Key("key_written").String(WriteNote(result.KeyText, result.Notation));
  }
  json.Key("chord").String(result.ChordName);
  json.Key("structure").String(result.StructureText).Key("tuning").String(result.TuningName);
  json.Key("shapes").BeginArray();
  for (std::size_t i = 0; i < Shown(result, limit); ++i) {
    const Shape& shape = result.Shapes[i];
    json.BeginObject();
    for (const auto& [key, values] : {std::pair("frets", &shape.frets), std::pair("fingers", &shape.fingers)}) {
      json.Key(key).BeginArray();
      for (const int v : *values) json.Int(v);
      json.EndArray();
    }
    json.Key("chart").String(ChordChart(shape));  // course by course
    for (const auto& [key, barre] : {std::pair("barre", &shape.barre), std::pair("second_barre", &shape.secondBarre)}) {
      json.Key(key);
      if (*barre) {
        json.BeginObject().Key("fret").Int((*barre)->fret).Key("from").Int((*barre)->from);
        json.Key("to").Int((*barre)->to).EndObject();
      } else {
        json.Null();
      }
    }
    json.Key("notes").BeginArray();
    for (std::size_t s = 0; s < shape.frets.size(); ++s) {
      if (shape.frets[s] < 0) {
        json.Null();
      } else {
        json.StringOrNull(ShapeNoteName(result, shape.notes[s], shape.intervals[s]));
      }
    }
    json.EndArray();
    if (written) {
      json.Key("notes_written").BeginArray();
      for (std::size_t s = 0; s < shape.frets.size(); ++s) {
        if (shape.frets[s] < 0) {
          json.Null();
        } else {
          json.StringOrNull(ShapeNoteName(result, shape.notes[s], shape.intervals[s], result.Notation));
        }
      }
      json.EndArray();
    }
    json.Key("intervals").BeginArray();
    for (std::size_t s = 0; s < shape.frets.size(); ++s) {
      if (shape.frets[s] < 0) {
        json.Null();
      } else {
        json.StringOrNull(names.IntervalName(shape.intervals[s]));
      }
    }
    json.EndArray().Key("omitted").BeginArray();
    for (const IntervalCode code : shape.omitted) json.String(names.IntervalName(code));
    json.EndArray().Key("lowest_fret").Int(shape.lowestFret).Key("span").Int(shape.span);
    // A variant names the place (from 1) of the shape it is with strings muted.
    json.Key("variant_of");
    if (shape.variantOf >= 0) {
      json.Int(shape.variantOf + 1);
    } else {
      json.Null();
    }
    json.EndObject();
  }
  json.EndArray().Key("truncated").Bool(result.Truncated).EndObject();
}

}  // namespace fretwise::cli
