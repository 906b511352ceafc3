/*
 * Wires up the list command, which opens a session and prints the entries of one of its two loaded
 * lists, in list order.
 */
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "cli/cli_session.h"
#include "cli/commands.h"

namespace fretwise::cli {

namespace {

struct ListArgs {
  std::string what;
  bool strict = false;
};

}  // namespace

// The chord or tuning list as the toolbar would hold it, one entry a line.
void AddListCommand(CLI::App& app, const GlobalOptions& global) {
  // Shared with the callback, which runs after this function has returned.
  auto args = std::make_shared<ListArgs>();
  CLI::App* command = app.add_subcommand("list", "print the chord or tuning list");
  command->add_option("what", args->what, "chords or tunings")
      ->required()
      ->check(CLI::IsMember({"chords", "tunings"}));
  command->add_flag("--strict", args->strict, "leave out chords without the interval 1");
  command->callback([&global, args] {
    const CliSession session(global.ini, args->strict);
    // The IsMember check lets only two words through, so anything but "chords" means tunings here.
    const PlainSelectionList& list = args->what == "chords" ? session.Chords() : session.Tunings();
    for (const std::string& entry : list.Entries()) std::cout << entry << '\n';
  });
}

}  // namespace fretwise::cli
