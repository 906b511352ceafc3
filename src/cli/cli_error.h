#pragma once
#include <stdexcept>
#include <string>

namespace fretwise::cli {

// Ends a command: main prints the message (one line, standard error, when not
// empty) and exits with the code.
struct CliError : std::runtime_error {
  CliError(int exitCode, const std::string& message) : std::runtime_error(message), code(exitCode) {}
  int code;
};

}  // namespace fretwise::cli
