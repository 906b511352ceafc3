#include "core/symbols/chord_symbol.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>
#include <unordered_map>
#include <utility>

#include "core/model/note.h"
#include "core/notation/notation.h"
#include "core/spelling/key_list.h"

namespace fretwise {

namespace {

// Every quality the parser reads after a root. One written form each (the
// one names are printed in), the others are the ways players also write it.
// m7b5, 7#5, maj7#5, 9sus4, add9 and the like are a quality and modifiers.
constexpr std::array<SymbolQuality, 58> kQualities{{
    {"", "1 3 5", "", true},
    {"maj", "1 3 5", "", false},
    {"M", "1 3 5", "", false},
    {"m", "1 b3 5", "", true},
    {"min", "1 b3 5", "", false},
    {"-", "1 b3 5", "", false},
    {"dim", "1 b3 b5", "", true},
    {"°", "1 b3 b5", "", false},
    {"o", "1 b3 b5", "", false},
    {"aug", "1 3 #5", "", true},
    {"+", "1 3 #5", "", false},
    {"5", "1 5", "", true},
    {"6", "1 3 5 6", "", true},
    {"m6", "1 b3 5 6", "", true},
    {"-6", "1 b3 5 6", "", false},
    {"6/9", "1 3 5 6 9", "", true},
    {"69", "1 3 5 6 9", "", false},
    {"m6/9", "1 b3 5 6 9", "", true},
    {"m69", "1 b3 5 6 9", "", false},
    {"7", "1 3 5 b7", "", true},
    {"maj7", "1 3 5 7", "", true},
    {"M7", "1 3 5 7", "", false},
    {"ma7", "1 3 5 7", "", false},
    {"Δ", "1 3 5 7", "", false},
    {"Δ7", "1 3 5 7", "", false},
    {"m7", "1 b3 5 b7", "", true},
    {"min7", "1 b3 5 b7", "", false},
    {"-7", "1 b3 5 b7", "", false},
    {"ø", "1 b3 b5 b7", "", false},
    {"ø7", "1 b3 b5 b7", "", false},
    {"dim7", "1 b3 b5 6", "", true},
    {"°7", "1 b3 b5 6", "", false},
    {"o7", "1 b3 b5 6", "", false},
    {"mMaj7", "1 b3 5 7", "", true},
    {"mmaj7", "1 b3 5 7", "", false},
    {"mM7", "1 b3 5 7", "", false},
    {"m(maj7)", "1 b3 5 7", "", false},
    {"mΔ7", "1 b3 5 7", "", false},
    {"-Δ7", "1 b3 5 7", "", false},
    {"aug7", "1 3 #5 b7", "", false},
    {"+7", "1 3 #5 b7", "", false},
    {"augMaj7", "1 3 #5 7", "", false},
    {"9", "1 3 5 b7 9", "", true},
    {"maj9", "1 3 5 7 9", "", true},
    {"Δ9", "1 3 5 7 9", "", false},
    {"m9", "1 b3 5 b7 9", "", true},
    {"-9", "1 b3 5 b7 9", "", false},
    {"mMaj9", "1 b3 5 7 9", "", true},
    {"mmaj9", "1 b3 5 7 9", "", false},
    {"11", "1 3 5 b7 9 11", "", true},
    {"m11", "1 b3 5 b7 9 11", "", true},
    {"maj11", "1 3 5 7 9 11", "", true},
    {"13", "1 3 5 b7 9 13", "", true},
    {"maj13", "1 3 5 7 9 13", "", true},
    {"m13", "1 b3 5 b7 9 11 13", "", true},
    // The altered dominant: root, 3rd and 7th with every altered tension,
    // b9 #9 #11 b13, and no natural 5th (#11 and b13 are the altered fifths).
    {"7alt", "1 3 b7 b9 #9 #11 b13", "", true},
    {"alt", "1 3 b7 b9 #9 #11 b13", "", false},
    {"+maj7", "1 3 #5 7", "", false},
}};

// What may follow a quality, in the order names are written in.
constexpr std::array<SymbolQuality, 15> kModifiers{{
    {"sus4", "4", "3 b3", true},
    {"sus", "4", "3 b3", false},
    {"sus2", "2", "3 b3", true},
    {"b5", "b5", "5", true},
    {"#5", "#5", "5", true},
    {"b9", "b9", "9", true},
    {"#9", "#9", "9", true},
    {"#11", "#11", "11", true},
    {"b13", "b13", "13", true},
    {"add9", "9", "", true},
    {"add11", "11", "", true},
    {"add13", "13", "", true},
    {"add2", "2", "", false},
    {"add4", "4", "", false},
    {"add6", "6", "", false},
}};

IntervalSet SetOfText(std::string_view text) {
  const TNote notes;
  IntervalSet set = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const IntervalCode code = notes.ParseInterval(text.substr(start, end - start));
    if (code >= 0) set |= IntervalSet{1} << code;
    start = end + 1;
  }
  return set;
}

IntervalSet Modified(IntervalSet set, const SymbolQuality& modifier) {
  return (set & ~SetOfText(modifier.replaces)) | SetOfText(modifier.intervals);
}

// The longest entry of table that text starts with; nullptr when none does.
const SymbolQuality* LongestPrefix(std::span<const SymbolQuality> table, std::string_view text) {
  const SymbolQuality* best = nullptr;
  for (const SymbolQuality& entry : table) {
    if (text.starts_with(entry.text) && (!best || entry.text.size() > best->text.size())) best = &entry;
  }
  return best;
}

std::string Unicode(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("\u266F")) {
      plain += '#';
      i += 2;
    } else if (rest.starts_with("\u266D")) {
      plain += 'b';
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

// The README's interval names, one per code: above the octave as written
// there (b13, not the #5 an octave up).
constexpr std::array<std::string_view, 23> kIntervalNames{"1", "b2", "2",  "b3", "3",   "4",  "b5", "5",
                                                          "#5", "6", "b7", "7",  "8",   "b9", "9",  "#9",
                                                          "10", "11", "#11", "12", "b13", "13", "#13"};

}  // namespace

std::span<const SymbolQuality> SymbolQualities() { return kQualities; }
std::span<const SymbolQuality> SymbolModifiers() { return kModifiers; }

namespace {

// What follows the root: a slash bass, the quality and its modifiers, read
// into symbol; the reason when they do not read.
std::optional<std::string> ReadAfterRoot(std::string_view rest, NoteNotation notation, ChordSymbol& symbol) {
  // A slash before a note is the bass; 6/9 keeps its own.
  if (const std::size_t slash = rest.rfind('/'); slash != std::string_view::npos && slash + 1 < rest.size() &&
                                                 std::isalpha(static_cast<unsigned char>(rest[slash + 1])) != 0) {
    const std::string_view bass = rest.substr(slash + 1);
    const std::vector<NoteReading> readings = NoteReadings(bass, notation, false);
    const auto whole = std::find_if(readings.begin(), readings.end(),
                                    [&](const NoteReading& r) { return r.length == bass.size(); });
    if (whole == readings.end()) return "the bass \"" + std::string(bass) + "\" is no note name";
    symbol.bass = whole->spelled;
    symbol.bassPitch = whole->pitch;
    rest = rest.substr(0, slash);
  }

  const SymbolQuality* quality = LongestPrefix(kQualities, rest);
  symbol.intervals = SetOfText(quality->intervals);
  rest.remove_prefix(quality->text.size());
  bool bracket = false;
  while (!rest.empty()) {
    if (rest.front() == '(' && !bracket) {
      bracket = true;
      rest.remove_prefix(1);
      continue;
    }
    if (bracket && (rest.front() == ',' || rest.front() == ' ')) {
      rest.remove_prefix(1);
      continue;
    }
    if (bracket && rest.front() == ')') {
      bracket = false;
      rest.remove_prefix(1);
      continue;
    }
    const SymbolQuality* modifier = LongestPrefix(kModifiers, rest);
    if (!modifier || modifier->text.empty()) return "no quality or modifier reads \"" + std::string(rest) + "\"";
    symbol.intervals = Modified(symbol.intervals, *modifier);
    rest.remove_prefix(modifier->text.size());
  }
  if (bracket) return "a bracket is not closed";

  if (symbol.bassPitch >= 0) {
    const int above = (symbol.bassPitch - symbol.rootPitch + 12) % 12;
    bool inChord = false;
    for (int code = 0; code <= TNote::kMaxInterval; ++code) {
      inChord = inChord || ((symbol.intervals >> code & 1) != 0 && code % 12 == above);
    }
    if (!inChord) symbol.intervals |= IntervalSet{1} << above;
  }
  return std::nullopt;
}

}  // namespace

SymbolReading ParseChordSymbol(std::string_view given, NoteNotation notation) {
  const std::string text = Unicode(given);
  auto fail = [&](const std::string& why) {
    return SymbolReading{std::nullopt, "cannot read chord symbol \"" + std::string(given) + "\": " + why};
  };
  // The notation's own root first (Fa7 is F7 in Solfege); another reading
  // only where the first leaves a rest that reads as no chord (Asus4 in Dutch).
  std::optional<std::string> firstWhy;
  for (const NoteReading& root : NoteReadings(text, notation, false)) {
    if (!IsKeyName(root.spelled)) continue;
    ChordSymbol symbol;
    symbol.text = std::string(given);
    symbol.root = root.spelled;
    symbol.rootPitch = root.pitch;
    std::optional<std::string> why = ReadAfterRoot(std::string_view(text).substr(root.length), notation, symbol);
    if (!why) return {std::move(symbol), ""};
    if (!firstWhy) firstWhy = std::move(why);
  }
  if (firstWhy) return fail(*firstWhy);
  return fail("it must start with its root, one of " + NotationKeyNames(notation));
}

std::string IntervalSetText(IntervalSet set) {
  std::string text;
  for (int code = 0; code <= TNote::kMaxInterval; ++code) {
    if ((set >> code & 1) == 0) continue;
    if (!text.empty()) text += ' ';
    text += kIntervalNames[static_cast<std::size_t>(code)];
  }
  return text;
}

IntervalSet IntervalSetOf(const IntervalList& intervals) {
  IntervalSet set = 0;
  for (const IntervalCode code : intervals) {
    if (code >= 0 && code <= TNote::kMaxInterval) set |= IntervalSet{1} << code;
  }
  return set;
}

std::optional<std::string> WrittenQuality(IntervalSet set) {
  // Built once: every written quality with up to three written modifiers in
  // their order, the shortest text kept for each set.
  static const std::unordered_map<IntervalSet, std::string> written = [] {
    // Fewest modifiers first (dim, not mb5), then the shortest text.
    std::unordered_map<IntervalSet, std::pair<int, std::string>> names;
    auto keep = [&](IntervalSet s, std::string name, int modifiers = 0) {
      // After a root a leading b or # would be read as part of it (Eb5).
      if (!name.empty() && (name.front() == 'b' || name.front() == '#')) return;
      const auto found = names.find(s);
      if (found == names.end() || modifiers < found->second.first ||
          (modifiers == found->second.first && name.size() < found->second.second.size())) {
        names[s] = {modifiers, std::move(name)};
      }
    };
    std::vector<const SymbolQuality*> modifiers;
    for (const SymbolQuality& m : kModifiers) {
      if (m.written) modifiers.push_back(&m);
    }
    const std::size_t n = modifiers.size();
    for (const SymbolQuality& q : kQualities) {
      if (!q.written) continue;
      const IntervalSet base = SetOfText(q.intervals);
      keep(base, std::string(q.text));
      for (std::size_t i = 0; i < n; ++i) {
        const IntervalSet one = Modified(base, *modifiers[i]);
        keep(one, std::string(q.text) + std::string(modifiers[i]->text), 1);
        for (std::size_t j = i + 1; j < n; ++j) {
          const IntervalSet two = Modified(one, *modifiers[j]);
          keep(two, std::string(q.text) + std::string(modifiers[i]->text) + std::string(modifiers[j]->text), 2);
          for (std::size_t k = j + 1; k < n; ++k) {
            keep(Modified(two, *modifiers[k]), std::string(q.text) + std::string(modifiers[i]->text) +
                                                   std::string(modifiers[j]->text) + std::string(modifiers[k]->text),
                 3);
          }
        }
      }
    }
    std::unordered_map<IntervalSet, std::string> texts;
    for (auto& [s, name] : names) texts[s] = std::move(name.second);
    return texts;
  }();
  const auto found = written.find(set);
  if (found == written.end()) return std::nullopt;
  return found->second;
}

}  // namespace fretwise

namespace fretwise {

std::string ChordSymbolName(std::string_view root, const IntervalList& intervals, std::string_view catalogueName) {
  const std::optional<std::string> quality = WrittenQuality(IntervalSetOf(intervals));
  return std::string(root) + (quality ? *quality : std::string(catalogueName));
}

}  // namespace fretwise
