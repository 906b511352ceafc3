#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/settings/colour_text.h"
#include "core/settings/parameter_table.h"

namespace fretwise {

class PrivateProfile;

// A value of the file that was read as something else, as its key says it.
struct ParameterProblem {
  std::string message;
  Said said;
  bool operator==(const ParameterProblem&) const = default;
};

// An Int or Flag key as read (the default when missing; a Flag 0 or 1; a
// number outside its range replaced, without a word: ReadParameters says it).
std::int16_t ReadParameterNumber(const PrivateProfile& profile, const ParameterKey& key);
// A Text key as read.
std::string ReadParameterText(const PrivateProfile& profile, const ParameterKey& key);

// Reads one key into its field of settings, replacing a value the key does
// not take; components carry a colour's missing numbers from the one before.
std::optional<ParameterProblem> ReadParameter(const PrivateProfile& profile, const ParameterKey& key,
                                              TSettings& settings, ColourComponents& components);
// Every key with a field, in table order; what was said, in that order.
std::vector<ParameterProblem> ReadParameters(const PrivateProfile& profile, TSettings& settings);
// The messages of every value read otherwise than written, as check reports them.
std::vector<std::string> ParameterProblems(const PrivateProfile& profile);

// The text a key is written as: its field's value, or the default for a key
// without one.
std::string ParameterText(const TSettings& settings, const ParameterKey& key);

}  // namespace fretwise
