#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "core/settings/collecting_error_sink.h"

namespace fretwise::cli {

// Loads the catalogue as the window does at start and prints what it rejects.
// The messages are collected, never written to [ErrorMsg]: check only reads.
void AddCheckCommand(CLI::App& app, const GlobalOptions& global) {
  CLI::App* command = app.add_subcommand("check", "print every rejected chord and tuning entry");
  command->callback([&global] {
    CollectingErrorSink rejected;
    const CliSession session(global.ini, false, &rejected);
    for (const std::string& message : rejected.Messages()) std::cout << message << '\n';
    std::cout.flush();
    if (!rejected.Messages().empty()) throw CliError(1, "");
  });
}

}  // namespace fretwise::cli
