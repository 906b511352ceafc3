#include "core/settings/parameter_values.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/platform/translation.h"
#include "core/settings/private_profile.h"

namespace fretwise {

namespace {

// The field of settings the key fills, when it is a T; const with settings.
template <class T, class Settings>
auto FieldIn(Settings& settings, const SettingField& field) -> decltype(&(settings.*std::declval<T TSettings::*>())) {
  if (const auto* member = std::get_if<T TSettings::*>(&field)) return &(settings.**member);
  return nullptr;
}

template <class Settings>
auto ColourIn(Settings& settings, const SettingField& field) -> decltype(&settings.IntervalColors[0]) {
  if (const auto* entry = std::get_if<IntervalColourEntry>(&field)) {
    return &(entry->dark ? settings.DarkIntervalColors : settings.IntervalColors).at(entry->index);
  }
  return FieldIn<Colour>(settings, field);
}

// Each kind of choice a key can hold, with how its settings-file text is read
// and written.
template <class T, std::optional<T> (*Parse)(std::string_view), std::string_view (*Name)(T)>
struct Choice {
  static bool Store(TSettings& settings, const SettingField& field, std::string_view text, bool& stored) {
    T* value = FieldIn<T>(settings, field);
    if (!value) return false;
    const std::optional<T> known = Parse(text);
    if (known) *value = *known;
    stored = known.has_value();
    return true;
  }
  static bool Write(const TSettings& settings, const SettingField& field, std::string_view& name) {
    const T* value = FieldIn<T>(settings, field);
    if (value) name = Name(*value);
    return value != nullptr;
  }
};

template <class... Kinds>
struct ChoiceKinds {
  static bool Store(TSettings& settings, const SettingField& field, std::string_view text) {
    bool stored = false;
    (Kinds::Store(settings, field, text, stored) || ...);
    return stored;
  }
  static std::string_view Name(const TSettings& settings, const SettingField& field) {
    std::string_view name;
    (Kinds::Write(settings, field, name) || ...);
    return name;
  }
};

using Choices = ChoiceKinds<Choice<NoteSpelling, ParseSpelling, SpellingName>,
                            Choice<NoteNotation, ParseNotation, NotationName>,
                            Choice<ViewColumns, ParseViewColumns, ViewColumnsName>,
                            Choice<ColourScheme, ParseColourScheme, ColourSchemeName>,
                            Choice<ShapeBass, ParseShapeBass, ShapeBassName>,
                            Choice<DegreeColours, ParseDegreeColours, DegreeColoursName>>;

// Sets the field to the choice text names; false when it names none.
bool StoreChoice(TSettings& settings, const SettingField& field, std::string_view text) {
  return Choices::Store(settings, field, text);
}

std::string_view ChoiceName(const TSettings& settings, const SettingField& field) {
  return Choices::Name(settings, field);
}

void StoreNumber(TSettings& settings, const ParameterKey& key, std::int16_t value) {
  if (std::int16_t* number = FieldIn<std::int16_t>(settings, key.field)) {
    *number = key.type == KeyType::Flag ? (value != 0 ? 1 : 0) : value;
  }
}

// The key's message, in the window's language, with its placeholders filled
// in; text is the value read.
std::string Message(const ParameterKey& key, std::string_view text) {
  const std::string said = Translated("Parameter", std::string(key.message).c_str());
  const AcceptedRange range = key.range.value_or(AcceptedRange{0, 0, 0});
  const std::array<std::pair<std::string_view, std::string>, 6> values{{
      {"{name}", std::string(key.name)},
      {"{low}", std::to_string(range.low)},
      {"{high}", std::to_string(range.high)},
      {"{replacement}", std::to_string(range.replacement)},
      {"{text}", std::string(text)},
      {"{default}", std::string(key.text)},
  }};
  std::string message;
  for (std::string_view rest = said; !rest.empty();) {
    const auto found =
        std::find_if(values.begin(), values.end(), [&](const auto& v) { return rest.starts_with(v.first); });
    if (found == values.end()) {
      message += rest.front();
      rest.remove_prefix(1);
    } else {
      message += found->second;
      rest.remove_prefix(found->first.size());
    }
  }
  return message;
}

}  // namespace

// Every field as its key's default: the table is the one place they are written.
TSettings::TSettings() {
  for (const ParameterKey& key : kParameterKeys) {
    switch (key.type) {
      case KeyType::Int:
      case KeyType::Flag:
        StoreNumber(*this, key, key.number);
        break;
      case KeyType::Text:
        if (std::string* text = FieldIn<std::string>(*this, key.field)) *text = key.text;
        break;
      case KeyType::ColourText:
        if (Colour* colour = ColourIn(*this, key.field)) *colour = ColourFromText(key.text);
        break;
      case KeyType::Choice:
        StoreChoice(*this, key.field, key.text);
        break;
    }
  }
}

std::int16_t ReadParameterNumber(const PrivateProfile& profile, const ParameterKey& key) {
  const std::int16_t value = profile.GetInt(kParameterSection, key.name, key.number);
  if (key.type == KeyType::Flag) return value != 0 ? 1 : 0;
  return key.range ? Accept(value, *key.range) : value;
}

std::string ReadParameterText(const PrivateProfile& profile, const ParameterKey& key) {
  return profile.GetString(kParameterSection, key.name, key.text, key.capacity);
}

std::optional<ParameterProblem> ReadParameter(const PrivateProfile& profile, const ParameterKey& key,
                                              TSettings& settings, ColourComponents& components) {
  switch (key.type) {
    case KeyType::Int:
    case KeyType::Flag: {
      const std::int16_t value = profile.GetInt(kParameterSection, key.name, key.number);
      if (key.said != Said::No && key.range && Accept(value, *key.range) != value) {
        StoreNumber(settings, key, key.range->replacement);
        return ParameterProblem{Message(key, std::to_string(value)), key.said};
      }
      StoreNumber(settings, key, value);
      break;
    }
    case KeyType::Text:
      if (std::string* text = FieldIn<std::string>(settings, key.field)) *text = ReadParameterText(profile, key);
      break;
    case KeyType::ColourText:
      if (Colour* colour = ColourIn(settings, key.field)) {
        *colour = ColourFromText(ReadParameterText(profile, key), components);
      }
      break;
    case KeyType::Choice: {
      const std::string text = ReadParameterText(profile, key);
      if (StoreChoice(settings, key.field, text)) break;
      StoreChoice(settings, key.field, key.text);
      // An empty value only means the default.
      if (key.said != Said::No && !text.empty()) return ParameterProblem{Message(key, text), key.said};
      break;
    }
  }
  return std::nullopt;
}

std::vector<ParameterProblem> ReadParameters(const PrivateProfile& profile, TSettings& settings) {
  const PrivateProfile::ReadScope oneLook(profile);
  std::vector<ParameterProblem> problems;
  ColourComponents components{0, 0, 0};
  for (const ParameterKey& key : kParameterKeys) {
    // A number without a field (FontSize) is still checked against its range.
    if (std::holds_alternative<std::monostate>(key.field) && !key.range) continue;
    if (auto problem = ReadParameter(profile, key, settings, components)) problems.push_back(std::move(*problem));
  }
  return problems;
}

std::vector<std::string> ParameterProblems(const PrivateProfile& profile) {
  TSettings scratch;
  std::vector<std::string> messages;
  for (ParameterProblem& problem : ReadParameters(profile, scratch)) messages.push_back(std::move(problem.message));
  return messages;
}

std::string ParameterText(const TSettings& settings, const ParameterKey& key) {
  switch (key.type) {
    case KeyType::Int:
      if (const std::int16_t* number = FieldIn<std::int16_t>(settings, key.field)) return std::to_string(*number);
      return std::to_string(key.number);
    case KeyType::Flag:
      if (const std::int16_t* number = FieldIn<std::int16_t>(settings, key.field)) return *number == 1 ? "1" : "0";
      return key.number != 0 ? "1" : "0";
    case KeyType::Text:
      if (const std::string* text = FieldIn<std::string>(settings, key.field)) return *text;
      break;
    case KeyType::ColourText:
      if (const Colour* colour = ColourIn(settings, key.field)) return ColourToText(*colour);
      break;
    case KeyType::Choice:
      if (const std::string_view name = ChoiceName(settings, key.field); !name.empty()) return std::string(name);
      break;
  }
  return std::string(key.text);
}

}  // namespace fretwise
