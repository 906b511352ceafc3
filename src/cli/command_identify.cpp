#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/identify_report.h"
#include "core/finder/chord_names.h"

namespace fretwise::cli {

namespace {

struct IdentifyArgs {
  std::string tuning;
  NoteArgs notes;
  bool json = false;
  std::vector<std::string> picks;
};

}  // namespace

// The chord finder without its window: picks in click order, the first the root.
void AddIdentifyCommand(CLI::App& app, const GlobalOptions& global) {
  auto args = std::make_shared<IdentifyArgs>();
  CLI::App* command = app.add_subcommand("identify", "name the intervals and the chord of picked notes");
  command->add_option("--tuning", args->tuning, "tuning name as listed")->required();
  command->add_flag("--json", args->json, "print one JSON object");
  AddNoteOptions(*command, args->notes);
  command->add_option("picks", args->picks, "STRING:FRET in click order; the first is the root")->required();
  command->callback([&global, args] {
    CliSession session(global.ini, false);
    const NoteOverride notes(session, args->notes);
    const Identification found = Identify(session, args->tuning, args->picks);
    if (args->json) {
      std::cout << IdentifyJson(found, 2) << '\n';
    } else {
      std::cout << found.writtenResult << '\n';
      // The finder's line under its prompt, when the picks read as more than one chord.
      if (const std::string also = AlsoLine(found.readings, found.notation); !also.empty()) std::cout << also << '\n';
    }
  });
}

}  // namespace fretwise::cli
