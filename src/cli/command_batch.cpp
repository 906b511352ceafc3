#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/batch_requests.h"
#include "cli/cli_session.h"
#include "cli/commands.h"

namespace fretwise::cli {

// Many requests in one process for scripts: the catalogue is loaded once and
// again only when the settings file changes.
void AddBatchCommand(CLI::App& app, const GlobalOptions& global) {
  CLI::App* command = app.add_subcommand(
      "batch", "answer JSON requests, one a line on standard input, with one JSON line each");
  command->callback([&global] {
    CliSession session(global.ini, false);
    // Nothing here writes through the C library, so the streams may keep
    // their own buffers instead of passing each byte through it; every answer
    // is still flushed as it is written.
    std::ios::sync_with_stdio(false);
    RunBatch(session, std::cin, std::cout);
  });
}

}  // namespace fretwise::cli
