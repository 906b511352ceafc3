#include "core/spelling/key_list.h"

#include <algorithm>
#include <array>

#include "core/model/note.h"
#include "core/platform/selection_list.h"

namespace fretwise {

namespace {

constexpr std::array<std::string_view, 17> kAllKeys = {"C",  "C#", "Db", "D",  "D#", "Eb", "E",  "F", "F#",
                                                      "Gb", "G",  "G#", "Ab", "A",  "A#", "Bb", "B"};
constexpr std::array<std::string_view, 12> kClassicKeys = {"C",  "C#", "D", "D#", "E",  "F",
                                                          "F#", "G",  "G#", "A", "Bb", "B"};
constexpr std::array<std::string_view, 12> kSharpKeys = {"C",  "C#", "D", "D#", "E",  "F",
                                                        "F#", "G",  "G#", "A", "A#", "B"};
constexpr std::array<std::string_view, 12> kFlatKeys = {"C",  "Db", "D", "Eb", "E",  "F",
                                                       "Gb", "G",  "Ab", "A", "Bb", "B"};

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameFolded(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

}  // namespace

std::span<const std::string_view> KeyNames(NoteSpelling spelling) {
  switch (spelling) {
    case NoteSpelling::Key: return kAllKeys;
    case NoteSpelling::Sharps: return kSharpKeys;
    case NoteSpelling::Flats: return kFlatKeys;
    case NoteSpelling::Classic: break;
  }
  return kClassicKeys;
}

bool IsKeyName(std::string_view text) { return std::find(kAllKeys.begin(), kAllKeys.end(), text) != kAllKeys.end(); }

int FindKey(const SelectionList& keys, std::string_view text) {
  const int count = keys.Count();
  for (int i = 0; i < count; ++i) {
    if (SameFolded(keys.Text(i), text)) return i;
  }
  const auto known = std::find_if(kAllKeys.begin(), kAllKeys.end(), [&](std::string_view key) { return SameFolded(key, text); });
  if (known != kAllKeys.end()) {
    const TNote notes;
    const int pitch = notes.ParseNote(*known) % 16;
    for (int i = 0; i < count; ++i) {
      const NoteCode entry = notes.ParseNote(keys.Text(i));
      if (entry >= 0 && entry % 16 == pitch) return i;
    }
  }
  return FindByPrefix(keys, text);
}

void FillKeyList(SelectionList& keys, NoteSpelling spelling) {
  const std::span<const std::string_view> names = KeyNames(spelling);
  bool same = keys.Count() == static_cast<int>(names.size());
  for (int i = 0; same && i < keys.Count(); ++i) same = keys.Text(i) == names[static_cast<std::size_t>(i)];
  if (same) return;
  const std::string selected = SelectedText(keys);
  keys.Clear();
  for (const std::string_view key : names) keys.Append(key);
  if (!selected.empty()) keys.Select(FindKey(keys, selected));
}

}  // namespace fretwise
