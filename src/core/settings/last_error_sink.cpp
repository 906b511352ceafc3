#include "core/settings/last_error_sink.h"

#include "core/settings/private_profile.h"
#include "core/settings/section_names.h"

namespace fretwise {

namespace {
constexpr std::string_view kSection = kErrorMsgSection;
constexpr std::string_view kKey = "LastError";
}  // namespace

// A failed write loses only the message; the catalogue still loads.
void LastErrorSink::Report(std::string_view message) { profile_.WriteString(kSection, kKey, message); }

void LastErrorSink::Reset() { profile_.WriteString(kSection, kKey, "None."); }

}  // namespace fretwise
