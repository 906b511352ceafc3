#pragma once
#include <string_view>

#include "core/platform/error_sink.h"

namespace fretwise {

class PrivateProfile;

// The window's error record: each message replaces [ErrorMsg] LastError in
// the settings file, so that the last rejected entry is what the user finds.
class LastErrorSink : public ErrorSink {
 public:
  explicit LastErrorSink(PrivateProfile& profile) : profile_(profile) {}
  void Report(std::string_view message) override;

  // Starts the record afresh ("None."), as every run does.
  void Reset();

 private:
  PrivateProfile& profile_;
};

}  // namespace fretwise
