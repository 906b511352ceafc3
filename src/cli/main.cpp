#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "core/settings/settings_location.h"

namespace {

// Without a command the parser says only that one is required: say which
// word was taken for one, and what the commands are.
std::string CommandMissing(const CLI::App& app, int argc, char** argv) {
  std::string commands;
  for (const CLI::App* command : app.get_subcommands({})) {
    commands += (commands.empty() ? "" : ", ") + command->get_name();
  }
  std::string word;
  for (int i = 1; i < argc && word.empty(); ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--ini") {
      ++i;
    } else if (!argument.starts_with("-")) {
      word = argument;
    }
  }
  const std::string said = word.empty() ? "no command given" : "unknown command: " + word;
  return said + " (commands: " + commands + "; fretwise-cli COMMAND --help)";
}

}  // namespace

int main(int argc, char** argv) {
  // No JACK client of this process, nor of the libraries it loads, starts a server.
  ::setenv("JACK_NO_START_SERVER", "1", 0);
  using namespace fretwise::cli;
  CLI::App app{"Fretwise on the command line: the chord catalogue, voicings, the chord finder, playable shapes and MIDI."};
  app.set_version_flag("--version", FRETWISE_VERSION);
  GlobalOptions global;
  app.add_option("--ini", global.ini,
                 "settings file (default: the first there of " +
                     fretwise::SettingsSearchText(fretwise::LocateSettingsFile()) +
                     "; with none, the built-in starter catalogue)");
  app.require_subcommand(1);
  AddCheckCommand(app, global);
  AddListCommand(app, global);
  AddVoicingsCommand(app, global);
  AddPlayCommand(app, global);
  AddIdentifyCommand(app, global);
  AddBatchCommand(app, global);
  AddShapesCommand(app, global);
  AddChordProCommand(app, global);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // One line, as every other failure.
    if (app.get_subcommands().empty()) {
      std::cerr << "fretwise-cli: " << CommandMissing(app, argc, argv) << '\n';
    } else {
      std::cerr << "fretwise-cli: " << e.what() << '\n';
    }
    return 2;
  } catch (const CliError& e) {
    if (e.what()[0] != '\0') std::cerr << "fretwise-cli: " << e.what() << '\n';
    return e.code;
  } catch (const std::exception& e) {
    std::cerr << "fretwise-cli: " << e.what() << '\n';
    return 2;
  }
  return 0;
}
