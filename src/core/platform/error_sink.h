#pragma once
#include <string_view>

namespace fretwise {

// Receives the message of each rejected catalogue entry. The window writes it
// to [ErrorMsg] LastError; the command line prints it.
class ErrorSink {
 public:
  virtual ~ErrorSink() = default;
  virtual void Report(std::string_view message) = 0;
};

}  // namespace fretwise
