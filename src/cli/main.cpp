#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "core/settings/settings_location.h"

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
    std::cerr << "fretwise-cli: " << e.what() << '\n';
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
