#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "core/settings/collecting_error_sink.h"
#include "core/settings/parameter_values.h"

namespace fretwise::cli {

// Loads the catalogue as the window does at start and prints what it rejects.
// The messages are collected, never written to [ErrorMsg]: check only reads.
void AddCheckCommand(CLI::App& app, const GlobalOptions& global) {
  CLI::App* command = app.add_subcommand("check", "print every rejected chord and tuning entry, and settings read otherwise than written");
  command->callback([&global] {
    CollectingErrorSink rejected;
    std::optional<CliSession> opened;
    try {
      opened.emplace(global.ini, false, &rejected);
    } catch (const UnusableSettingsFile& unusable) {
      throw CliError(1, unusable.what());
    }
    CliSession& session = *opened;
    const std::vector<std::string> problems = ParameterProblems(session.Ctx().Profile);
    for (const std::string& message : rejected.Messages()) std::cout << message << '\n';
    for (const std::string& message : problems) std::cout << message << '\n';
    std::cout.flush();
    if (!rejected.Messages().empty() || !problems.empty()) throw CliError(1, "");
  });
}

}  // namespace fretwise::cli
