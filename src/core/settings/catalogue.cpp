#include "core/settings/catalogue.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/model/note.h"
#include "core/model/tokens.h"
#include "core/settings/section_names.h"
#include "core/settings/text_capacities.h"

namespace fretwise {

namespace {

constexpr std::size_t kErrorTextChars = kErrorTextCapacity - 1;
constexpr int kListLines = 12;
constexpr int kRootStringLines = 6;
constexpr int kFretWindowLines = 6;

bool IsValidChord(const TNote& note, const TokenRange& tokens) {
  return !tokens.empty() &&
         std::none_of(tokens.begin(), tokens.end(), [&](std::string_view t) { return note.ParseInterval(t) < 0; });
}

// The STRICT filter: the chord has a root interval.
bool HasRoot(const TokenRange& tokens) {
  return std::any_of(tokens.begin(), tokens.end(), [](std::string_view t) { return LeadingNumber(t) == 1; });
}

// Checks one tuning entry, reporting each fault found; true when it may be listed.
bool CheckTuning(const PrivateProfile& profile, ErrorSink* errors, const TNote& note, const std::string& name) {
  const std::string definition = profile.GetString(kTuningsSection, name, "", kCatalogueDefinitionCapacity);
  // Checked on the part the fretboard reads, so that a listed tuning never
  // loses strings to a long definition.
  const TokenRange tokens(definition, kListTextChars);
  auto token = tokens.begin();
  if (token == tokens.end()) {
    ReportEntryError(errors, "invalid tuning def %s", name);
    return false;
  }
  const std::int16_t strings = LeadingNumber(*token);
  if (strings < 4 || strings > 12) {
    ReportEntryError(errors, "invalid string count in %s", name);
    return false;
  }
  bool good = true;
  for (std::int16_t i = 1; i <= strings; ++i) {
    if (++token == tokens.end()) {
      ReportEntryError(errors, "unexpected EOL in %s", name);
      good = false;
      break;
    }
    if (note.IsNote(*token) == 0) {
      ReportEntryError(errors, "invalid note in %s", name);
      good = false;
      break;
    }
  }
  // Checked after the notes, so that this message is the one that stays.
  if (name.size() > kMaxNameChars) {
    ReportEntryError(errors, "tuning name %s too long", name);
    good = false;
  }
  return good;
}

// Back off to the start of a UTF-8 character, so that a cut name stays readable.
std::size_t CharacterBoundary(std::string_view text, std::size_t cut) {
  for (int back = 0; back < 3 && cut > 0 && cut < text.size() &&
                     (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80;
       ++back) {
    --cut;
  }
  return cut;
}

// Counts the messages on their way to the run's own sink, for as long as it lives.
class CountingSink : public ErrorSink {
 public:
  explicit CountingSink(ErrorSink* next) : next_(next) {}

  void Report(std::string_view message) override {
    ++result.rejected;
    result.lastMessage = message;
    if (next_ != nullptr) next_->Report(message);
  }
  RescanResult result;

 private:
  ErrorSink* next_;
};

}  // namespace

void ReportEntryError(ErrorSink* errors, std::string_view format, std::string_view name) {
  const std::size_t at = format.find("%s");
  const std::string_view before = format.substr(0, at);
  const std::string_view after = at == std::string_view::npos ? std::string_view{} : format.substr(at + 2);
  const std::size_t fixed = before.size() + after.size();
  // A long name is cut, never the words around it.
  if (fixed + name.size() > kErrorTextChars) {
    const std::size_t room = fixed < kErrorTextChars ? kErrorTextChars - fixed : 0;
    name = name.substr(0, CharacterBoundary(name, room));
  }
  std::string message;
  message.reserve(fixed + name.size());
  message.append(before).append(name).append(after);
  if (message.size() > kErrorTextChars) message.resize(kErrorTextChars);
  if (errors != nullptr) errors->Report(message);
}

void LoadChords(const PrivateProfile& profile, SelectionList* list, bool strict, ErrorSink* errors) {
  if (list == nullptr) return;
  const PrivateProfile::ReadScope oneLook(profile);
  list->CloseDropDown();
  list->Clear();
  const TNote note;
  for (const std::string& name : profile.KeyNames(kChordsSection)) {
    const std::string definition = profile.GetString(kChordsSection, name, "", kCatalogueDefinitionCapacity);
    const TokenRange tokens(definition);
    if (!IsValidChord(note, tokens)) {
      ReportEntryError(errors, "chord definition error in %s", name);
      continue;
    }
    // Dropped without a message, before the name is looked at.
    if (strict && !HasRoot(tokens)) continue;
    if (name.size() > kMaxNameChars) {
      ReportEntryError(errors, "chord name %s too long", name);
      continue;
    }
    list->Append(name);
  }
  list->SetDropDownHeight(kListLines);
}

void LoadTunings(const PrivateProfile& profile, SelectionList* list, ErrorSink* errors) {
  if (list == nullptr) return;
  const PrivateProfile::ReadScope oneLook(profile);
  list->CloseDropDown();
  list->Clear();
  const TNote note;
  const std::vector<std::string> names = profile.KeyNames(kTuningsSection);
  if (names.empty()) return;
  for (const std::string& name : names) {
    if (CheckTuning(profile, errors, note, name)) list->Append(name);
  }
  list->SetDropDownHeight(kListLines);
}

void FillRootStrings(SelectionList* list, std::int16_t n) {
  if (list == nullptr) return;
  list->CloseDropDown();
  const std::string previous = SelectedText(*list, kNumberTextCapacity);
  // No selection (or no number) gives 0, which is never in range.
  const int p = LeadingNumber(previous);
  list->Clear();
  // No instrument has more strings; a count edited into the file beyond that
  // would only flood the list.
  const int count = std::min<int>(n, kMaxStrings);
  for (int i = 1; i <= count; ++i) list->Append(std::to_string(i));
  list->SetDropDownHeight(kRootStringLines);
  // n / 2 is 0 below two strings: no entry reads "0", so nothing is selected.
  const int chosen = (p >= 1 && p <= count) ? p : count / 2;
  SelectByText(*list, std::to_string(chosen));
}

void FillFretWindows(SelectionList& list) {
  for (int halfWidth = 1; halfWidth < kFrets; ++halfWidth) list.Append(std::to_string(halfWidth));
  list.SetDropDownHeight(kFretWindowLines);
}

void FillRootStringsForTuning(const PrivateProfile& profile, SelectionList* rootStrings,
                              std::string_view tuningName, std::size_t capacity) {
  const std::string definition = profile.GetString(kTuningsSection, tuningName, "", capacity);
  // The count is read from the first token, as the loader and TFretboard read it.
  const TokenRange tokens(definition);
  FillRootStrings(rootStrings, tokens.empty() ? std::int16_t{0} : LeadingNumber(tokens.front()));
}

void StrictChange(const PrivateProfile& profile, SelectionList* list, bool strict, ErrorSink* errors) {
  if (list == nullptr) return;
  const std::string chord = SelectedText(*list, kSelectionTextCapacity);
  list->CloseDropDown();
  LoadChords(profile, list, strict, errors);
  if (!chord.empty()) SelectByText(*list, chord);
}

RescanResult Rescan(const PrivateProfile& profile, const Selection& lists, bool strict, ErrorSink* errors) {
  CountingSink counting(errors);
  for (SelectionList* list :
       {lists.KeyCombo, lists.ChordCombo, lists.FretCombo, lists.RootStringCombo, lists.TuningCombo}) {
    if (list != nullptr) list->CloseDropDown();
  }
  const std::string chord = SelectedText(lists.ChordCombo, kSelectionTextCapacity);
  const std::string tuning = SelectedText(lists.TuningCombo, kSelectionTextCapacity);
  LoadChords(profile, lists.ChordCombo, strict, &counting);
  LoadTunings(profile, lists.TuningCombo, &counting);
  if (lists.ChordCombo != nullptr) SelectByText(*lists.ChordCombo, chord);
  if (lists.TuningCombo != nullptr) SelectByText(*lists.TuningCombo, tuning);
  FillRootStringsForTuning(profile, lists.RootStringCombo, tuning, kSelectionTextCapacity);
  return counting.result;
}

}  // namespace fretwise
