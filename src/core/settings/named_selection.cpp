#include "core/settings/named_selection.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/context.h"
#include "core/model/ascii_case.h"
#include "core/platform/selection_list.h"
#include "core/settings/catalogue.h"
#include "core/settings/text_capacities.h"

namespace fretwise {

namespace {

int IndexOf(const SelectionList* list, std::string_view text) { return list != nullptr ? list->IndexOf(text) : -1; }

// The number's own text ("03" -> "3"); nothing when it is no decimal integer.
std::optional<std::string> NumberText(std::string_view text) {
  // from_chars accepts a minus sign but no plus, so a leading plus is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters: "3x" parses as 3 but stops before the x.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return std::to_string(value);
}

constexpr std::size_t kQuotedBytes = 80;

}  // namespace

std::string QuotedName(std::string_view name) {
  std::size_t cut = std::min(name.size(), kQuotedBytes);
  // Back to the start of a character rather than into the middle of one.
  while (cut < name.size() && cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  std::string quoted;
  for (char c : name.substr(0, cut)) quoted += c == '\0' ? std::string("\\0") : std::string(1, c);
  if (cut < name.size()) quoted += "...";
  return quoted;
}

SelectionFailure SelectExactName(SelectionList* list, std::string_view name, std::string_view what) {
  int index = IndexOf(list, name);
  if (index < 0 && list != nullptr) {
    std::vector<int> folded;
    for (int i = 0; i < list->Count(); ++i) {
      if (EqualIgnoringCase(list->Text(i), name)) folded.push_back(i);
    }
    if (folded.size() > 1) {
      std::string names;
      for (const int i : folded) names += (names.empty() ? "" : ", ") + list->Text(i);
      return std::string(what) + " " + QuotedName(name) + " is ambiguous: it names " + names +
             " (case decides)";
    }
    if (!folded.empty()) index = folded.front();
  }
  if (index < 0) return "unknown " + std::string(what) + ": " + QuotedName(name);
  list->Select(index);
  return std::nullopt;
}

SelectionFailure SelectNumber(SelectionList* list, std::string_view number, std::string_view what) {
  const std::optional<std::string> text = NumberText(number);
  const int index = text ? IndexOf(list, *text) : -1;
  if (index >= 0) {
    list->Select(index);
    return std::nullopt;
  }
  const int count = list != nullptr ? list->Count() : 0;
  const std::string range = count == 0 ? "none" : "1.." + std::to_string(count);
  return std::string(what) + " out of range: " + (text ? *text : QuotedName(number)) + " (" + range + ")";
}

SelectionFailure SelectTuningByName(const PrivateProfile& profile, const Selection& lists, std::string_view name) {
  if (SelectionFailure failed = SelectExactName(lists.TuningCombo, name, "tuning")) return failed;
  // The entry's own name: the one given may differ in case.
  FillRootStringsForTuning(profile, lists.RootStringCombo, SelectedText(*lists.TuningCombo), kTuningWatchCapacity);
  return std::nullopt;
}

SelectionFailure SelectByName(const PrivateProfile& profile, const Selection& lists, const NamedSelection& selection) {
  if (SelectionFailure failed = SelectExactName(lists.KeyCombo, selection.key, "key")) return failed;
  if (SelectionFailure failed = SelectExactName(lists.ChordCombo, selection.chord, "chord")) return failed;
  if (SelectionFailure failed = SelectTuningByName(profile, lists, selection.tuning)) return failed;
  if (SelectionFailure failed = SelectNumber(lists.FretCombo, selection.fretWindow, "fret window")) return failed;
  return SelectNumber(lists.RootStringCombo, selection.rootStrings, "root strings");
}

}  // namespace fretwise
