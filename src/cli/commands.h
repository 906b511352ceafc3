#pragma once
#include <string>

namespace CLI {
class App;
}

namespace fretwise::cli {

// Options every command shares.
struct GlobalOptions {
  std::string ini;  // empty: the file the lookup finds
};

// Each command registers itself as a subcommand of app; its callback throws
// CliError to end with a message and an exit code other than 0.
void AddCheckCommand(CLI::App& app, const GlobalOptions& global);
void AddListCommand(CLI::App& app, const GlobalOptions& global);
void AddVoicingsCommand(CLI::App& app, const GlobalOptions& global);
void AddPlayCommand(CLI::App& app, const GlobalOptions& global);
void AddIdentifyCommand(CLI::App& app, const GlobalOptions& global);
void AddBatchCommand(CLI::App& app, const GlobalOptions& global);
void AddShapesCommand(CLI::App& app, const GlobalOptions& global);
void AddChordProCommand(CLI::App& app, const GlobalOptions& global);

}  // namespace fretwise::cli
