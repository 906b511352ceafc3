#pragma once
#include <array>
#include <string_view>

namespace fretwise {

class PrivateProfile;
struct ParameterKey;
struct Selection;
class SelectionList;

// A toolbar list whose selection Exit saves and the start puts back, with its
// [Parameter] key.
struct RememberedList {
  SelectionList* list;
  const ParameterKey& key;
};

// Key, chord, fret window and tuning, in the order they are saved and put back.
std::array<RememberedList, 4> RememberedLists(const Selection& lists);

// At start: each saved text that is not empty selects the first entry that
// begins with it (case ignored), a key as FindKey finds it; when the saved tuning stands in [Tunings],
// its root-string list is built (otherwise the tuning watch builds it).
void RestoreSelection(const PrivateProfile& profile, const Selection& lists);

}  // namespace fretwise
