#include "core/notation/notation.h"

#include <algorithm>

#include "core/model/ascii_case.h"
#include "core/model/named_values.h"
#include "core/spelling/key_list.h"

namespace fretwise {

namespace {

constexpr std::array<NamedValue<NoteNotation>, 6> kNotations{{
    {NoteNotation::English, "English"},
    {NoteNotation::German, "German"},
    {NoteNotation::GermanIsEs, "GermanIsEs"},
    {NoteNotation::Dutch, "Dutch"},
    {NoteNotation::Solfege, "Solfege"},
    {NoteNotation::Auto, "Auto"},
}};

struct LanguageNotation {
  std::string_view language;
  NoteNotation notation;
};
constexpr LanguageNotation kLanguages[] = {
    {"de", NoteNotation::German},  {"cs", NoteNotation::German},  {"pl", NoteNotation::German},
    {"sk", NoteNotation::German},  {"sl", NoteNotation::German},  {"hu", NoteNotation::German},
    {"da", NoteNotation::German},  {"nb", NoteNotation::German},  {"nn", NoteNotation::German},
    {"sv", NoteNotation::German},  {"fi", NoteNotation::German},  {"et", NoteNotation::German},
    {"nl", NoteNotation::Dutch},   {"it", NoteNotation::Solfege}, {"fr", NoteNotation::Solfege},
    {"es", NoteNotation::Solfege}, {"pt", NoteNotation::Solfege}, {"ro", NoteNotation::Solfege},
    {"ru", NoteNotation::Solfege}, {"el", NoteNotation::Solfege}, {"tr", NoteNotation::Solfege},
};

constexpr std::string_view kLetters = "CDEFGAB";
constexpr std::array<int, 7> kLetterPitch = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<std::string_view, 7> kSyllables = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
constexpr int kB = 6;

// A letter index 0..6 (C..B) and -2..2 semitones from it.
struct Spelled {
  int letter = 0;
  int shift = 0;
};

constexpr std::array<std::string_view, 5> kSigns = {"bb", "b", "", "#", "##"};

std::string Repeated(std::string_view part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// Sharps and flats as syllables: Fis, Fisis, Ges, Geses; Es and As contracted.
std::string Syllabic(std::string_view letter, int shift) {
  std::string name(letter);
  if (shift == 0) return name;
  if (shift > 0) return name + Repeated("is", shift);
  const bool vowel = letter == "E" || letter == "A";
  return name + (vowel ? "s" + Repeated("es", -shift - 1) : Repeated("es", -shift));
}

std::string Written(Spelled note, NoteNotation notation) {
  const std::string_view sign = kSigns[static_cast<std::size_t>(note.shift + 2)];
  const std::string letter(1, kLetters[static_cast<std::size_t>(note.letter)]);
  switch (notation) {
    case NoteNotation::German:
      if (note.letter != kB) return letter + std::string(sign);
      return note.shift == -1 ? "B" : note.shift == -2 ? "Heses" : "H" + std::string(sign);
    case NoteNotation::GermanIsEs:
      if (note.letter == kB && note.shift == -1) return "B";
      return Syllabic(note.letter == kB ? "H" : letter, note.shift);
    case NoteNotation::Dutch: return Syllabic(letter, note.shift);
    case NoteNotation::Solfege: return std::string(kSyllables[static_cast<std::size_t>(note.letter)]) + std::string(sign);
    case NoteNotation::English:
    case NoteNotation::Auto: break;
  }
  return letter + std::string(sign);
}

// The letter and signs text starts with, and how many characters they take.
std::optional<std::pair<Spelled, std::size_t>> SpelledPrefix(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::size_t letter = kLetters.find(ToUpperCase(text.front()));
  if (letter == std::string_view::npos) return std::nullopt;
  Spelled note{static_cast<int>(letter), 0};
  std::size_t length = 1;
  if (length < text.size() && (text[length] == '#' || text[length] == 'b')) {
    const char sign = text[length];
    while (length < text.size() && length < 3 && text[length] == sign) {
      note.shift += sign == '#' ? 1 : -1;
      ++length;
    }
  }
  return std::pair{note, length};
}

int PitchOf(Spelled note) { return (kLetterPitch[static_cast<std::size_t>(note.letter)] + note.shift + 12) % 12; }

// Every spelled note, as the notation writes it.
struct WrittenName {
  Spelled note;
  std::string text;
};
std::vector<WrittenName> NamesOf(NoteNotation notation) {
  std::vector<WrittenName> names;
  for (int letter = 0; letter < 7; ++letter) {
    for (int shift = -2; shift <= 2; ++shift) names.push_back({{letter, shift}, Written({letter, shift}, notation)});
  }
  return names;
}

const std::vector<WrittenName>& CachedNames(NoteNotation notation) {
  static const std::array<std::vector<WrittenName>, 5> names{NamesOf(NoteNotation::English), NamesOf(NoteNotation::German),
                                                             NamesOf(NoteNotation::GermanIsEs), NamesOf(NoteNotation::Dutch),
                                                             NamesOf(NoteNotation::Solfege)};
  const auto index = static_cast<std::size_t>(notation);
  return names[index < names.size() ? index : 0];
}

std::string EnglishName(Spelled note) { return Written(note, NoteNotation::English); }

bool Starts(std::string_view text, std::string_view name, bool ignoreCase) {
  return ignoreCase ? BeginsIgnoringCase(text, name) : text.starts_with(name);
}

// The readings of text among names, longest first, leaving out what is read already.
void AddReadings(std::vector<NoteReading>& readings, std::string_view text, const std::vector<WrittenName>& names,
                 bool ignoreCase) {
  const std::size_t before = readings.size();
  for (const WrittenName& name : names) {
    if (!Starts(text, name.text, ignoreCase)) continue;
    const bool known = std::any_of(readings.begin(), readings.end(), [&](const NoteReading& r) {
      return r.length == name.text.size();
    });
    if (!known) readings.push_back({EnglishName(name.note), PitchOf(name.note), name.text.size()});
  }
  std::stable_sort(readings.begin() + static_cast<std::ptrdiff_t>(before), readings.end(),
                   [](const NoteReading& a, const NoteReading& b) { return a.length > b.length; });
}

std::string_view LanguageLetters(std::string_view code) {
  const std::size_t end = code.find_first_of("-_.@:");
  return code.substr(0, end);
}

}  // namespace

std::optional<NoteNotation> ParseNotation(std::string_view text) { return ValueNamed(kNotations, text); }

std::string_view NotationName(NoteNotation notation) { return NameOf(kNotations, notation); }

std::string NotationExample(NoteNotation notation) {
  if (notation == NoteNotation::Auto) return {};
  return Written({kB, 0}, notation) + " - " + Written({kB, -1}, notation) + " - " + Written({3, 1}, notation);
}

NoteNotation NotationOfLanguage(std::string_view language) {
  const std::string_view letters = LanguageLetters(language);
  for (const LanguageNotation& entry : kLanguages) {
    if (EqualIgnoringCase(entry.language, letters)) return entry.notation;
  }
  return NoteNotation::English;
}

NoteNotation NotationInUse(NoteNotation chosen, std::string_view language) {
  return chosen == NoteNotation::Auto ? NotationOfLanguage(language) : chosen;
}

std::string WriteNote(std::string_view spelled, NoteNotation notation) {
  if (notation == NoteNotation::English || notation == NoteNotation::Auto) return std::string(spelled);
  const auto prefix = SpelledPrefix(spelled);
  if (!prefix) return std::string(spelled);
  return Written(prefix->first, notation) + std::string(spelled.substr(prefix->second));
}

std::vector<NoteReading> NoteReadings(std::string_view text, NoteNotation notation, bool ignoreCase) {
  std::vector<NoteReading> readings;
  if (notation == NoteNotation::German || notation == NoteNotation::GermanIsEs) {
    // Both write B flat as B and B as H, so a German reader may use either's signs.
    static const std::vector<WrittenName> german = [] {
      std::vector<WrittenName> names = NamesOf(NoteNotation::German);
      const std::vector<WrittenName> isEs = NamesOf(NoteNotation::GermanIsEs);
      names.insert(names.end(), isEs.begin(), isEs.end());
      return names;
    }();
    AddReadings(readings, text, german, ignoreCase);
  } else if (notation != NoteNotation::English && notation != NoteNotation::Auto) {
    AddReadings(readings, text, CachedNames(notation), ignoreCase);
  }
  AddReadings(readings, text, CachedNames(NoteNotation::English), ignoreCase);
  return readings;
}

std::optional<NoteReading> ReadNote(std::string_view text, NoteNotation notation) {
  for (NoteReading& reading : NoteReadings(text, notation, true)) {
    if (reading.length == text.size()) return std::move(reading);
  }
  return std::nullopt;
}

std::string NotationKeyNames(NoteNotation notation) {
  std::string names;
  for (const std::string_view key : KeyNames(NoteSpelling::Key)) {
    names += (names.empty() ? "" : " ") + WriteNote(key, notation);
  }
  return names;
}

}  // namespace fretwise
