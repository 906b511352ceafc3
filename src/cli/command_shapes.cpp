#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <tuple>

#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/shape_report.h"
#include "core/settings/named_selection.h"

namespace fretwise::cli {

namespace {

constexpr int kFretLimit = 24;

struct ShapesArgs {
  std::string key;
  std::string chord;
  std::string tuning;
  bool strict = false;
  std::string bass = "root";
  int maxSpan = ShapeOptions{}.maxSpan;
  int maxFret = ShapeOptions{}.maxFret;
  std::size_t limit = 12;
  bool json = false;
};

int InRange(int value, const char* option) {
  if (value < 1 || value > kFretLimit) {
    throw CliError(2, std::string(option) + " out of range: " + std::to_string(value) + " (1.." +
                          std::to_string(kFretLimit) + ")");
  }
  return value;
}

void Shapes(const GlobalOptions& global, const ShapesArgs& args) {
  ShapeOptions options;
  options.maxSpan = InRange(args.maxSpan, "--max-span");
  options.maxFret = InRange(args.maxFret, "--max-fret");
  options.bass = args.bass == "any" ? ShapeBass::Any : ShapeBass::Root;
  CliSession session(global.ini, args.strict);
  Context& ctx = session.Ctx();
  for (const auto& [list, name, what] : {std::tuple(ctx.Lists.KeyCombo, &args.key, "key"),
                                         std::tuple(ctx.Lists.ChordCombo, &args.chord, "chord")}) {
    if (const SelectionFailure failure = SelectExactName(list, *name, what)) throw CliError(2, *failure);
  }
  session.SelectTuning(args.tuning);
  const std::optional<ShapeResult> result = SearchSelectedShapes(ctx, options);
  if (!result) throw CliError(2, "nothing to search for this selection");
  if (args.json) {
    std::cout << ShapeJson(*result, args.limit).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << '\n';
  } else {
    std::cout << ShapeText(*result, args.limit);
  }
}

}  // namespace

// The playable shapes of a chord on a tuning, best first.
void AddShapesCommand(CLI::App& app, const GlobalOptions& global) {
  auto args = std::make_shared<ShapesArgs>();
  CLI::App* command = app.add_subcommand("shapes", "list the playable shapes of a chord, best first");
  command->add_option("--key", args->key, "key: C, C#, D, D#, E, F, F#, G, G#, A, Bb, B")->required();
  command->add_option("--chord", args->chord, "chord name as listed")->required();
  command->add_option("--tuning", args->tuning, "tuning name as listed")->required();
  command->add_flag("--strict", args->strict, "chord tones only at the octave written above the bass root");
  command->add_option("--bass", args->bass, "lowest note: root (default) or any chord tone")
      ->check(CLI::IsMember({"root", "any"}));
  command->add_option("--max-span", args->maxSpan, "frets the fretted notes may cover, 1..24 (default 4)");
  command->add_option("--max-fret", args->maxFret, "highest fret used, 1..24 (default 15)");
  command->add_option("--limit", args->limit, "shapes listed, 0 for all (default 12)");
  command->add_flag("--json", args->json, "print one JSON object");
  command->callback([&global, args] { Shapes(global, *args); });
}

}  // namespace fretwise::cli
