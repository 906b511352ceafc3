#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/error_sink.h"

namespace fretwise {

// Keeps every message in the order reported and writes nothing: the command
// line's check and the tests read them afterwards.
class CollectingErrorSink : public ErrorSink {
 public:
  void Report(std::string_view message) override { messages_.emplace_back(message); }
  const std::vector<std::string>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }

 private:
  std::vector<std::string> messages_;
};

}  // namespace fretwise
