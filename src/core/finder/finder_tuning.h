#pragma once
#include <string>

namespace fretwise {

struct Context;

// The tuning definition a chord finder is built on, read once: the value of
// the selected tuning's name (its first 79 bytes) in [Tunings], at most 79 bytes.
std::string FinderTuningText(const Context& ctx);

}  // namespace fretwise
