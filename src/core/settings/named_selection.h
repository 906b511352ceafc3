#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace fretwise {

class PrivateProfile;
class SelectionList;
struct Selection;

// A selection as a command line names it. Names match exactly, case and all;
// the two numbers are decimal text as given.
struct NamedSelection {
  std::string key;
  std::string chord;
  std::string tuning;
  std::string fretWindow;
  std::string rootStrings;
};

// What went wrong, in one line; nothing when all went well.
using SelectionFailure = std::optional<std::string>;

// A name as a message quotes it: at most 80 bytes of it (not cutting a UTF-8
// character) and "..." when there is more, a NUL byte shown as \0 so that the
// message is not cut there.
std::string QuotedName(std::string_view name);

// Selects the entry whose text is name, exactly: "unknown WHAT: NAME" when
// there is none.
SelectionFailure SelectExactName(SelectionList* list, std::string_view name, std::string_view what);

// Selects the entry of a number list ("1".."n") for number, a decimal integer
// ("03" is 3): "WHAT out of range: NUMBER (1..n)" ("(none)" for an empty list)
// when it is not listed or not a number.
SelectionFailure SelectNumber(SelectionList* list, std::string_view number, std::string_view what);

// The tuning by exact name in lists, its root-string list then rebuilt from
// the tuning's definition in profile as the tuning watch rebuilds it.
SelectionFailure SelectTuningByName(const PrivateProfile& profile, const Selection& lists, std::string_view name);

// Key, chord, tuning (with its root strings), fret window and root strings,
// in this order; the first failure ends it.
SelectionFailure SelectByName(const PrivateProfile& profile, const Selection& lists, const NamedSelection& selection);

}  // namespace fretwise
