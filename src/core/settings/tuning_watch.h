#pragma once
#include <chrono>
#include <string>

namespace fretwise {

class PrivateProfile;
class SelectionList;
struct Selection;

// The tuning watch: while the window runs, the root-string list follows a
// newly chosen tuning within one period.
inline constexpr std::chrono::milliseconds kTuningWatchPeriod{250};

// The name the watch compares: the selected tuning's first 35 bytes; empty
// when none is selected.
std::string WatchedTuningName(const SelectionList* tunings);

// One look of the watch: when the watched name differs from lastTuningName
// (exactly: a change of case is another tuning), it becomes lastTuningName
// and the root-string list is rebuilt for that tuning from its definition in
// profile.
void FollowSelectedTuning(const PrivateProfile& profile, const Selection& lists, std::string& lastTuningName);

}  // namespace fretwise
