/*
 * Builds the key lists for each spelling and keeps a selection list in step with them. The tables
 * are made on first use from PlainPitchName and then shared by listing, checking and searching.
 * When FillKeyList replaces the entries, it carries the old selection over through FindKey, which
 * compares pitches where the spelling differs.
 */
#include "core/spelling/key_list.h"

#include <algorithm>
#include <array>

#include "core/model/ascii_case.h"
#include "core/model/note.h"
#include "core/platform/selection_list.h"

namespace fretwise {

namespace {

using TwelveKeys = std::array<std::string_view, 12>;
using AllKeys = std::array<std::string_view, 17>;

// The key lists are the pitch names of their spelling, so a key and a chord
// tone of the same pitch are written alike.
TwelveKeys SpelledKeys(NoteSpelling spelling) {
  TwelveKeys keys;
  for (std::size_t pitch = 0; pitch < keys.size(); ++pitch) {
    keys[pitch] = PlainPitchName(static_cast<int>(pitch), spelling);
  }
  return keys;
}

// Each pitch's sharp name, then its flat name where that is another.
AllKeys EveryKey() {
  AllKeys keys;
  std::size_t count = 0;
  for (int pitch = 0; pitch < 12; ++pitch) {
    const std::string_view sharp = PlainPitchName(pitch, NoteSpelling::Sharps);
    const std::string_view flat = PlainPitchName(pitch, NoteSpelling::Flats);
    keys[count++] = sharp;
    // Five pitches have a second name, so 12 + 5 entries fill the 17 places of AllKeys exactly.
    if (flat != sharp) keys[count++] = flat;
  }
  return keys;
}

const AllKeys& KeysOfAllSpellings() {
  // Static, because KeyNames hands out a span over this array that must outlive the call.
  static const AllKeys keys = EveryKey();
  return keys;
}

}  // namespace

std::span<const std::string_view> KeyNames(NoteSpelling spelling) {
  static const TwelveKeys classic = SpelledKeys(NoteSpelling::Classic);
  static const TwelveKeys sharps = SpelledKeys(NoteSpelling::Sharps);
  static const TwelveKeys flats = SpelledKeys(NoteSpelling::Flats);
  switch (spelling) {
    case NoteSpelling::Key: return KeysOfAllSpellings();
    case NoteSpelling::Sharps: return sharps;
    case NoteSpelling::Flats: return flats;
    case NoteSpelling::Classic: break;
  }
  return classic;
}

bool IsKeyName(std::string_view text) {
  const AllKeys& keys = KeysOfAllSpellings();
  return std::find(keys.begin(), keys.end(), text) != keys.end();
}

// Three passes, strictest first; a prefix match tried earlier could stop at an entry that merely
// begins with the text.
int FindKey(const SelectionList& keys, std::string_view text) {
  const int count = keys.Count();
  for (int i = 0; i < count; ++i) {
    if (EqualIgnoringCase(keys.Text(i), text)) return i;
  }
  const AllKeys& all = KeysOfAllSpellings();
  const auto known = std::find_if(all.begin(), all.end(), [&](std::string_view key) { return EqualIgnoringCase(key, text); });
  if (known != all.end()) {
    const TNote notes;
    // The remainder by 16 drops the octave and leaves the pitch class. For "db" the known key is
    // "Db", pitch 1, which matches the entry C# in a list without flats.
    const int pitch = notes.ParseNote(*known) % 16;
    for (int i = 0; i < count; ++i) {
      const NoteCode entry = notes.ParseNote(keys.Text(i));
      // Entries that give a negative code are passed over before their remainder is compared.
      if (entry >= 0 && entry % 16 == pitch) return i;
    }
  }
  return FindByPrefix(keys, text);
}

void FillKeyList(SelectionList& keys, NoteSpelling spelling) {
  const std::span<const std::string_view> names = KeyNames(spelling);
  bool same = keys.Count() == static_cast<int>(names.size());
  for (int i = 0; same && i < keys.Count(); ++i) same = keys.Text(i) == names[static_cast<std::size_t>(i)];
  // A list that already matches is left untouched, its selection included.
  if (same) return;
  // The text must be taken before Clear, and as a string of its own, since the entry it came from
  // goes away.
  const std::string selected = SelectedText(keys);
  keys.Clear();
  for (const std::string_view key : names) keys.Append(key);
  if (!selected.empty()) keys.Select(FindKey(keys, selected));
}

}  // namespace fretwise
