#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/platform/translation.h"
#include "core/settings/section_names.h"
#include "core/settings/settings.h"
#include "core/settings/text_capacities.h"

namespace fretwise {

// Every key of [Parameter]: how it is read, its default, the values its
// writers accept and what is said when the file holds another. Readers,
// writers, the option dialogs and check all take them from here.

enum class KeyType {
  Int,     // a decimal number; a value that is no number reads as 0
  Flag,    // a number, any non-zero value read as 1; written "1" or "0"
  Text,    // bytes, cut to capacity - 1
  ColourText,  // "%d %d %d"
  Choice,  // one of a few names, ASCII case ignored; any other text reads as the default
};

// The values a number accepts, and what replaces any other value.
struct AcceptedRange {
  std::int16_t low;
  std::int16_t high;
  std::int16_t replacement;
};
constexpr std::int16_t Accept(std::int16_t value, AcceptedRange range) {
  return value < range.low || value > range.high ? range.replacement : value;
}

// What happens to a value the file holds that its writers would not write.
enum class Said {
  No,       // taken as it stands (a number), or silently the default (a choice)
  ByCheck,  // replaced; check reports the message
  AtStart,  // replaced; check reports the message and the window shows it at start
};

// Entry i of TSettings::IntervalColors, or of DarkIntervalColors.
struct IntervalColourEntry {
  std::size_t index;
  bool dark = false;
  bool operator==(const IntervalColourEntry&) const = default;
};

// The field of TSettings a key fills; none for the keys that other parts
// read or write (the display font's name and size, the selection, ...). A
// choice of another enum adds its field type here and its names to the
// reader (parameter_values.cpp).
using SettingField = std::variant<std::monostate, std::int16_t TSettings::*, std::string TSettings::*,
                                  Colour TSettings::*, IntervalColourEntry, NoteSpelling TSettings::*,
                                  NoteNotation TSettings::*, ViewColumns TSettings::*, ColourScheme TSettings::*,
                                  ShapeBass TSettings::*, DegreeColours TSettings::*>;

struct ParameterKey {
  std::string_view name;
  KeyType type;
  SettingField field;
  std::int16_t number;       // the default of an Int or a Flag
  std::string_view text;     // the default of a Text, Colour or Choice, as the file would hold it
  std::size_t capacity;      // the bytes a Text, Colour or Choice is read into
  std::optional<AcceptedRange> range;  // Int: what its writers accept
  Said said;
  // When replaced: {name}, {low}, {high}, {replacement}, {text} (as read) and
  // {default} stand for their values.
  std::string_view message;
};

// What is said of a number outside its range, at start and by check, and of
// an unknown choice by check; the window says them in its language.
inline constexpr std::string_view kOutOfRangeMessage =
    FRETWISE_TR_NOOP("Parameter", "{name} out of {low}..{high}, set to {replacement}");
inline constexpr std::string_view kUnknownChoiceMessage =
    FRETWISE_TR_NOOP("Parameter", "Unknown {name} \"{text}\", {default} used");

// A number with a range: a value outside it is replaced and said at start.
constexpr ParameterKey RangedKey(std::string_view name, std::int16_t def, SettingField field, AcceptedRange range) {
  return {name, KeyType::Int, field, def, {}, 0, range, Said::AtStart, kOutOfRangeMessage};
}

constexpr ParameterKey IntKey(std::string_view name, std::int16_t def, SettingField field = {},
                              std::optional<AcceptedRange> range = {}, Said said = Said::No,
                              std::string_view message = {}) {
  return {name, KeyType::Int, field, def, {}, 0, range, said, message};
}
constexpr ParameterKey FlagKey(std::string_view name, std::int16_t def, SettingField field = {}) {
  return {name, KeyType::Flag, field, def, {}, 0, {}, Said::No, {}};
}
constexpr ParameterKey TextKey(std::string_view name, std::string_view def, std::size_t capacity,
                               SettingField field = {}) {
  return {name, KeyType::Text, field, 0, def, capacity, {}, Said::No, {}};
}
constexpr ParameterKey ColourKey(std::string_view name, std::string_view def, SettingField field) {
  return {name, KeyType::ColourText, field, 0, def, kColourTextCapacity, {}, Said::No, {}};
}
constexpr ParameterKey ChoiceKey(std::string_view name, std::string_view def, std::size_t capacity,
                                 SettingField field, Said said = Said::No, std::string_view message = {}) {
  return {name, KeyType::Choice, field, 0, def, capacity, {}, said, message};
}

// A new key is one more row. They are read in this order, and a colour with
// missing components takes them from the colour above it, so FontColor,
// DefColor0..15, FretColor, StringColor and DarkColor0..15 keep their order.
inline constexpr ParameterKey kParameterKeys[] = {
    TextKey("FontName", "Courier", kFontNameCapacity),
    RangedKey("FontSize", -12, {}, AcceptedRange{-128, 128, -12}),
    TextKey("FontStyle", "", kFontStyleCapacity, &TSettings::FontStyle),
    ColourKey("FontColor", "0 0 0", &TSettings::FontColor),
    RangedKey("MidiChannel", 1, &TSettings::MidiChannel, AcceptedRange{0, 15, 1}),
    RangedKey("MidiPatch", 1, &TSettings::MidiPatch, AcceptedRange{0, 127, 1}),
    RangedKey("MidiVel", 127, &TSettings::MidiVel, AcceptedRange{1, 127, 100}),
    RangedKey("MidiOctave", 1, &TSettings::MidiOctave, AcceptedRange{-3, 3, 0}),
    RangedKey("MidiTime", 1, &TSettings::MidiTime, AcceptedRange{0, 9, 1}),
    RangedKey("MidiArpDelay", 50, &TSettings::MidiArpDelay, AcceptedRange{0, 999, 50}),
    TextKey("PrefEditor", "NOTEPAD.EXE", kEditorCapacity, &TSettings::PrefEditor),
    RangedKey("PageTop", 50, &TSettings::PageTop, AcceptedRange{0, 100, 30}),
    RangedKey("PageLeft", 50, &TSettings::PageLeft, AcceptedRange{0, 100, 30}),
    RangedKey("FretSpacing", 30, &TSettings::FretSpacing, AcceptedRange{20, 300, 30}),
    RangedKey("StringSpacing", 30, &TSettings::StringSpacing, AcceptedRange{20, 300, 30}),
    FlagKey("CFIntervals", 0, &TSettings::CFIntervals),
    FlagKey("CFChord", 0, &TSettings::CFChord),
    FlagKey("ShapesPanel", 0, &TSettings::ShapesPanel),
    FlagKey("ShapeFingers", 0, &TSettings::ShapeFingers),
    IntKey("ShapePages", 0, &TSettings::ShapePages, AcceptedRange{0, 99, 0}),
    // The shapes panel's own toolbar; missing, the search's defaults.
    ChoiceKey("ShapeBass", "tuning", kShapeBassCapacity, &TSettings::ShapeBassChoice, Said::ByCheck,
              kUnknownChoiceMessage),
    IntKey("ShapeSpan", 4, &TSettings::ShapeSpan, AcceptedRange{1, 24, 4}),
    IntKey("ShapeHighestFret", 15, &TSettings::ShapeHighestFret, AcceptedRange{1, 24, 15}),
    ChoiceKey("Columns", "one", kColumnsCapacity, &TSettings::Columns),
    // Missing: today's white paper. The starter catalogue follows the desktop.
    ChoiceKey("ColourScheme", "light", kColourSchemeCapacity, &TSettings::Scheme, Said::ByCheck,
              kUnknownChoiceMessage),
    // Missing: the DefColor and DarkColor sets as written.
    ChoiceKey("DegreeColours", "standard", kDegreeColoursCapacity, &TSettings::Degrees, Said::ByCheck,
              kUnknownChoiceMessage),
    ColourKey("DefColor0", "0 0 0", IntervalColourEntry{0}),
    ColourKey("DefColor1", "0 0 0", IntervalColourEntry{1}),
    ColourKey("DefColor2", "0 0 0", IntervalColourEntry{2}),
    ColourKey("DefColor3", "0 0 0", IntervalColourEntry{3}),
    ColourKey("DefColor4", "0 0 0", IntervalColourEntry{4}),
    ColourKey("DefColor5", "0 0 0", IntervalColourEntry{5}),
    ColourKey("DefColor6", "0 0 0", IntervalColourEntry{6}),
    ColourKey("DefColor7", "0 0 0", IntervalColourEntry{7}),
    ColourKey("DefColor8", "0 0 0", IntervalColourEntry{8}),
    ColourKey("DefColor9", "0 0 0", IntervalColourEntry{9}),
    ColourKey("DefColor10", "0 0 0", IntervalColourEntry{10}),
    ColourKey("DefColor11", "0 0 0", IntervalColourEntry{11}),
    ColourKey("DefColor12", "0 0 0", IntervalColourEntry{12}),
    ColourKey("DefColor13", "0 0 0", IntervalColourEntry{13}),
    ColourKey("DefColor14", "0 0 0", IntervalColourEntry{14}),
    ColourKey("DefColor15", "0 0 0", IntervalColourEntry{15}),
    ColourKey("FretColor", "60 60 60", &TSettings::FretColor),
    ColourKey("StringColor", "200 0 0", &TSettings::StringColor),
    // The set for dark paper; missing, a lighter version of the starter's DefColor set.
    ColourKey("DarkColor0", "255 110 110", IntervalColourEntry{0, true}),
    ColourKey("DarkColor1", "255 170 80", IntervalColourEntry{1, true}),
    ColourKey("DarkColor2", "110 210 110", IntervalColourEntry{2, true}),
    ColourKey("DarkColor3", "90 210 210", IntervalColourEntry{3, true}),
    ColourKey("DarkColor4", "130 160 255", IntervalColourEntry{4, true}),
    ColourKey("DarkColor5", "200 140 240", IntervalColourEntry{5, true}),
    ColourKey("DarkColor6", "215 165 115", IntervalColourEntry{6, true}),
    ColourKey("DarkColor7", "175 175 175", IntervalColourEntry{7, true}),
    ColourKey("DarkColor8", "255 130 210", IntervalColourEntry{8, true}),
    ColourKey("DarkColor9", "185 185 185", IntervalColourEntry{9, true}),
    ColourKey("DarkColor10", "100 200 150", IntervalColourEntry{10, true}),
    ColourKey("DarkColor11", "195 195 195", IntervalColourEntry{11, true}),
    ColourKey("DarkColor12", "215 215 100", IntervalColourEntry{12, true}),
    ColourKey("DarkColor13", "205 205 205", IntervalColourEntry{13, true}),
    ColourKey("DarkColor14", "215 215 215", IntervalColourEntry{14, true}),
    ColourKey("DarkColor15", "225 225 225", IntervalColourEntry{15, true}),
    ChoiceKey("Spelling", "classic", kSpellingCapacity, &TSettings::Spelling, Said::ByCheck,
              kUnknownChoiceMessage),
    // Missing: the English names of today. The starter catalogue follows the desktop's language.
    ChoiceKey("Notation", "English", kNotationCapacity, &TSettings::Notation, Said::ByCheck,
              kUnknownChoiceMessage),
    RangedKey("Capo", 0, &TSettings::Capo, AcceptedRange{0, 11, 0}),
    FlagKey("LeftHanded", 0, &TSettings::LeftHanded),
    FlagKey("FollowSelection", 0, &TSettings::FollowSelection),
    TextKey("LastKey", "", kSelectionTextCapacity),
    TextKey("LastChord", "", kSelectionTextCapacity),
    TextKey("LastFret", "", kSelectionTextCapacity),
    TextKey("LastTuning", "", kSelectionTextCapacity),
    TextKey("WinSize", "", kWinSizeCapacity),
    FlagKey("SortChordCombo", 0),
    FlagKey("SortTuneCombo", 0),
    TextKey("MidiDevice", "", kDeviceNameCapacity),
    TextKey("SoundFont", "", kDeviceNameCapacity),
};

consteval bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Names match case-insensitively in the file, so no two may differ only in
// case; a default lies in the range its writers accept; every number other
// than a flag has a range, so that no value a dialog would refuse passes.
consteval bool WellFormed() {
  for (const ParameterKey& key : kParameterKeys) {
    for (const ParameterKey& other : kParameterKeys) {
      if (&key != &other && SameName(key.name, other.name)) return false;
    }
    if (key.range && (Accept(key.number, *key.range) != key.number ||
                      Accept(key.range->replacement, *key.range) != key.range->replacement)) {
      return false;
    }
    if ((key.said == Said::No) != key.message.empty()) return false;
    if (key.type == KeyType::Int && !key.range) return false;
  }
  return true;
}
static_assert(WellFormed());

// The key of this name; a name the table lacks does not compile.
consteval const ParameterKey& ParameterKeyNamed(std::string_view name) {
  for (const ParameterKey& key : kParameterKeys) {
    if (key.name == name) return key;
  }
  throw "no [Parameter] key of this name";
}

// The key that fills this field of TSettings; a field no key fills does not compile.
consteval const ParameterKey& ParameterKeyOf(SettingField field) {
  for (const ParameterKey& key : kParameterKeys) {
    if (!std::holds_alternative<std::monostate>(key.field) && key.field == field) return key;
  }
  throw "no [Parameter] key fills this field";
}

}  // namespace fretwise
