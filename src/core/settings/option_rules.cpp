#include "core/settings/option_rules.h"

#include "core/model/tokens.h"
#include "core/platform/message_boxes.h"
#include "core/settings/parameter_values.h"

namespace fretwise {

namespace {

constexpr std::size_t kFieldCharacters = 7;
// The capacities count a terminating zero, so the text itself gets one byte less.
constexpr std::size_t kEditorBytes = kEditorCapacity - 1;
constexpr std::size_t kFontNameBytes = kFontFaceCapacity - 1;
constexpr std::size_t kFontStyleBytes = kFontStyleCapacity - 1;


// Wraps instead of clamping: 65535 becomes -1 and 40000 becomes -25536.
std::int16_t LowBits(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF)); }

template <std::size_t N>
SettingWrites NumberWrites(const TSettings& settings, const std::array<NumberField, N>& fields) {
  SettingWrites writes;
  for (const NumberField& field : fields) {
    writes.push_back(ParameterWrite(settings, *field.key));
  }
  return writes;
}

template <std::size_t N>
void StoreNumbers(TSettings& settings, const std::array<NumberField, N>& fields, const FieldTexts& text) {
  for (const NumberField& field : fields) {
    std::int16_t& value = settings.*(field.Setting());
    value = ReadFieldNumber(text(field.field));
    value = Accept(value, field.Range());
  }
}

}  // namespace

std::int16_t ReadFieldNumber(std::string_view text) {
  // Blanks and the sign use up the seven characters too: three blanks and "12345" give 1234.
  const IntegerText found = ScanInteger(text.substr(0, kFieldCharacters));
  // Seven characters hold at most seven digits: no overflow of int.
  int value = 0;
  for (const char digit : found.digits) value = value * 10 + (digit - '0');
  return LowBits(found.negative ? -value : value);
}

void StoreMidiSetup(TSettings& settings, const FieldTexts& text) { StoreNumbers(settings, kMidiFields, text); }

SettingWrites MidiSetupWrites(const TSettings& settings) { return NumberWrites(settings, kMidiFields); }

void StoreGeneralOptions(TSettings& settings, const FieldTexts& text, bool intervalsChecked, bool chordChecked,
                         NoteSpelling spelling, NoteNotation notation) {
  StoreNumbers(settings, kPageFields, text);
  settings.CFIntervals = intervalsChecked ? 1 : 0;
  settings.CFChord = chordChecked ? 1 : 0;
  settings.PrefEditor = CutToBytes(text(kEditorField), kEditorBytes);
  settings.Spelling = spelling;
  settings.Notation = notation;
}

SettingWrites GeneralOptionsWrites(const TSettings& settings) {
  SettingWrites writes = NumberWrites(settings, kPageFields);
  for (const ParameterKey* key : {&ParameterKeyOf(&TSettings::CFIntervals), &ParameterKeyOf(&TSettings::CFChord),
                                  &ParameterKeyOf(&TSettings::PrefEditor), &ParameterKeyOf(&TSettings::Spelling),
                                  &ParameterKeyOf(&TSettings::Notation)}) {
    writes.push_back(ParameterWrite(settings, *key));
  }
  return writes;
}

void CheckSpacingsForOptions(TSettings& settings, MessageBoxes* messages) {
  auto tell = [messages](std::string_view text) {
    if (messages != nullptr) {
      messages->Show(Translated("Options", text.data()), Translated("Options", kGeneralOptionsCaption.data()),
                     MessageIcon::None);
    }
  };
  const int fretMinimum = 3 * settings.CharWidth + 2;
  if (fretMinimum > settings.FretSpacing) {
    tell(kFretSpacingMessage);
    settings.FretSpacing = static_cast<std::int16_t>(fretMinimum);
  }
  if (settings.StringSpacing < settings.LineHeight) {
    tell(kStringSpacingMessage);
    settings.StringSpacing = settings.LineHeight;
  }
}

void PrepareFontDialog(TSettings& settings) {
  TFontDialogData& dialog = settings.FontDialogData;
  // The flag is added to those already set, and the description AcceptFontChoice left in the
  // record is the starting point.
  if (settings.DisplayFont) {
    dialog.flags |= TFontDialogData::CF_INITTOLOGFONTSTRUCT;
    return;
  }
  dialog.Prepare(settings.FontColor);
}

void AcceptFontChoice(TSettings& settings, const FontChoice& choice) {
  // Description and colour go both to the settings and to the dialog record, so that the next
  // dialog opens on this choice. LineHeight and CharWidth still belong to the previous font until
  // SetFontMeasures runs.
  settings.DisplayFont = choice.description;
  settings.FontDialogData.description = choice.description;
  settings.FontDialogData.colour = choice.colour;
  settings.FontStyle = CutToBytes(choice.style, kFontStyleBytes);
  settings.FontColor = choice.colour;
}

void SetFontMeasures(TSettings& settings, const FontMetrics& metrics) {
  settings.LineHeight = static_cast<std::int16_t>(metrics.height + metrics.externalLeading);
  settings.CharWidth = static_cast<std::int16_t>(metrics.averageCharWidth);
}

// Spacings only grow: a LineHeight of 19 lifts a string spacing of 20 to 21, and a smaller font
// later leaves it at 21.
void RaiseSpacingsForFont(TSettings& settings) {
  if (settings.LineHeight + 2 > settings.StringSpacing) {
    settings.StringSpacing = static_cast<std::int16_t>(settings.LineHeight + 2);
  }
  if (settings.CharWidth + 2 > settings.FretSpacing) {
    settings.FretSpacing = static_cast<std::int16_t>(settings.CharWidth + 2);
  }
}

SettingWrites FontWrites(const TSettings& settings, std::string_view faceUsed) {
  const int height = settings.DisplayFont ? settings.DisplayFont->height : 0;
  return {
      {std::string(ParameterKeyNamed("FontName").name), CutToBytes(faceUsed, kFontNameBytes)},
      {std::string(ParameterKeyNamed("FontSize").name), std::to_string(height)},
      ParameterWrite(settings, ParameterKeyOf(&TSettings::FontStyle)),
      ParameterWrite(settings, ParameterKeyOf(&TSettings::FontColor)),
  };
}

SettingWrites IntervalColourWrites(const TSettings& settings, bool dark) {
  SettingWrites writes;
  for (const ParameterKey& key : kParameterKeys) {
    const auto* entry = std::get_if<IntervalColourEntry>(&key.field);
    if (entry && entry->dark == dark) writes.push_back(ParameterWrite(settings, key));
  }
  return writes;
}

SettingWrite ColourWrite(std::string_view key, Colour colour) { return {std::string(key), ColourToText(colour)}; }

SettingWrite ParameterWrite(const TSettings& settings, const ParameterKey& key) {
  return {std::string(key.name), ParameterText(settings, key)};
}

// The byte at maxBytes is the first one dropped; if it continues a character, that whole character
// goes. "abé" is four bytes, so a limit of 3 gives "ab".
std::string CutToBytes(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  std::size_t end = maxBytes;
  // Back off over continuation bytes to the start of the cut character (a
  // UTF-8 character has at most three of them).
  for (int back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++back) --end;
  return std::string(text.substr(0, end));
}

}  // namespace fretwise
