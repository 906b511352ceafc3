#pragma once
#include <string>

namespace fretwise {

class PrivateProfile;
class SelectionList;

// The tuning definition a chord finder is built on, read once: the value of
// the name selected in tunings (its first 79 bytes) in [Tunings], at most 79
// bytes.
std::string FinderTuningText(const PrivateProfile& profile, const SelectionList* tunings);

}  // namespace fretwise
