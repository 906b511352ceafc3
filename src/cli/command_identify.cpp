#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "core/finder/chord_lookup.h"
#include "core/finder/finder_actions.h"
#include "core/finder/finder_texts.h"
#include "core/finder/finder_tuning.h"
#include "core/finder/pick_labels.h"
#include "core/finder/pick_state.h"
#include "core/model/note.h"

namespace fretwise::cli {

namespace {

struct IdentifyArgs {
  std::string tuning;
  bool json = false;
  std::vector<std::string> picks;
};

struct PickArg {
  int string = 0;
  int position = 0;
};

bool ParseNumber(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

PickArg ParsePick(const std::string& text) {
  const auto colon = text.find(':');
  PickArg pick;
  if (colon == std::string::npos || !ParseNumber(std::string_view(text).substr(0, colon), pick.string) ||
      !ParseNumber(std::string_view(text).substr(colon + 1), pick.position)) {
    throw CliError(2, "bad pick: " + text + " (expected STRING:FRET)");
  }
  return pick;
}

// The message box text on one line.
std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

nlohmann::ordered_json Report(const FinderPicks& picks, const FinderResult& result) {
  const TNote notes;
  nlohmann::ordered_json intervals = nlohmann::ordered_json::array();
  for (const IntervalCode v : picks.Intervals()) {
    if (v < 0) break;
    intervals.push_back(std::string(notes.IntervalName(v)));
  }
  nlohmann::ordered_json labels = nlohmann::ordered_json::array();
  for (int s = 1; s <= picks.Rows(); ++s) {
    const auto pick = picks.PickOf(s);
    if (!pick) continue;
    nlohmann::ordered_json label;
    label["string"] = s;
    label["fret"] = pick->position;
    label["interval"] = PickLabelOf(picks, s, true).text;
    label["note"] = PickLabelOf(picks, s, false).text;
    labels.push_back(std::move(label));
  }
  nlohmann::ordered_json report;
  report["result"] = result.text;
  report["intervals"] = std::move(intervals);
  report["chord"] = result.chord.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(result.chord);
  report["labels"] = std::move(labels);
  return report;
}

void Identify(const GlobalOptions& global, const IdentifyArgs& args) {
  CliSession session(global.ini, false);
  session.SelectTuning(args.tuning);
  Context& ctx = session.Ctx();
  FinderPicks picks(FinderTuningText(ctx));
  if (!picks.Drawable()) {
    throw CliError(2, "tuning " + args.tuning + " has " + std::to_string(picks.StringCount()) +
                          " strings; the chord finder draws 4 to 12");
  }

  for (const std::string& text : args.picks) {
    const PickArg pick = ParsePick(text);
    if (pick.string < 1 || pick.string > picks.Rows() || pick.position < 0 || pick.position >= kFrets) {
      throw CliError(2, "pick " + text + " is off the fretboard (strings 1.." + std::to_string(picks.Rows()) +
                            ", fret positions 0..11)");
    }
    if (LeftClick(picks, pick.string, pick.position).action == LeftClickAction::RefuseRootMove) {
      throw CliError(2, OneLine(kRootMoveMessage));
    }
  }

  const auto result = ResultText(picks, session.Chords(), ctx.Profile);
  if (!result) throw CliError(2, "no pick was recorded");
  if (args.json) {
    // Names are bytes; what is not UTF-8 is shown replaced rather than refused.
    std::cout << Report(picks, *result).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << '\n';
  } else {
    std::cout << result->text << '\n';
  }
}

}  // namespace

// The chord finder without its window: picks in click order, the first the root.
void AddIdentifyCommand(CLI::App& app, const GlobalOptions& global) {
  auto args = std::make_shared<IdentifyArgs>();
  CLI::App* command = app.add_subcommand("identify", "name the intervals and the chord of picked notes");
  command->add_option("--tuning", args->tuning, "tuning name as listed")->required();
  command->add_flag("--json", args->json, "print one JSON object");
  command->add_option("picks", args->picks, "STRING:FRET in click order; the first is the root")->required();
  command->callback([&global, args] { Identify(global, *args); });
}

}  // namespace fretwise::cli
