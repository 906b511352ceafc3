#include <CLI/CLI.hpp>

#include "cli/cli_error.h"
#include "cli/commands.h"

namespace fretwise::cli {

// Placeholder until the command is built.
void AddCheckCommand(CLI::App& app, const GlobalOptions& global) {
  app.add_subcommand("check", "not built yet")->callback([] { throw CliError(2, "check: not built yet"); });
}

}  // namespace fretwise::cli
