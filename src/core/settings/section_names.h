#pragma once
#include <string_view>

namespace fretwise {

// The sections of the settings file.
inline constexpr std::string_view kParameterSection = "Parameter";
inline constexpr std::string_view kChordsSection = "Chords";
inline constexpr std::string_view kTuningsSection = "Tunings";
inline constexpr std::string_view kErrorMsgSection = "ErrorMsg";

}  // namespace fretwise
