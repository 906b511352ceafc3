#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/canvas.h"
#include "core/platform/translation.h"
#include "core/settings/parameter_table.h"
#include "core/settings/settings.h"
#include "core/settings/text_capacities.h"

namespace fretwise {

class MessageBoxes;

// The rules of the option commands (MIDI setup, general options, display
// font, colours), apart from the dialogs that collect the input.

// One key of [Parameter] as an option command writes it.
struct SettingWrite {
  std::string key;
  std::string value;
  bool operator==(const SettingWrite&) const = default;
};
// In the order the command writes them.
using SettingWrites = std::vector<SettingWrite>;

// A number typed into a dialog field: of the first 7 characters, the decimal
// integer after leading blanks and one optional sign; 0 when there are no
// digits. The result is the low 16 bits, signed ("65537" gives 1).
std::int16_t ReadFieldNumber(std::string_view text);

// A numeric dialog field bound to its setting's key, which gives its range.
struct NumberField {
  std::string_view field;  // the dialog's edit control, by name
  const ParameterKey* key;
  int textLength;  // including the terminating zero: textLength - 1 may be typed; 0: no limit

  std::int16_t TSettings::*Setting() const { return std::get<std::int16_t TSettings::*>(key->field); }
  AcceptedRange Range() const { return *key->range; }
};

// The MIDI setup dialog's fields, in the order they are filled, read and written.
inline constexpr std::array<NumberField, 6> kMidiFields{{
    {"midiChannelEdit", &ParameterKeyOf(&TSettings::MidiChannel), 3},
    {"midiPatchEdit", &ParameterKeyOf(&TSettings::MidiPatch), 4},
    {"midiVelocityEdit", &ParameterKeyOf(&TSettings::MidiVel), 4},
    {"octaveShiftEdit", &ParameterKeyOf(&TSettings::MidiOctave), 3},
    {"midiTimeoutEdit", &ParameterKeyOf(&TSettings::MidiTime), 2},
    {"arpeggioTimeEdit", &ParameterKeyOf(&TSettings::MidiArpDelay), 4},
}};

// The general options dialog's numeric fields, in the order they are read and written.
inline constexpr std::array<NumberField, 4> kPageFields{{
    {"topPageBorderEdit", &ParameterKeyOf(&TSettings::PageTop), 4},
    {"leftPageBorderEdit", &ParameterKeyOf(&TSettings::PageLeft), 4},
    {"fretSpacingEdit", &ParameterKeyOf(&TSettings::FretSpacing), 4},
    {"stringSpacingEdit", &ParameterKeyOf(&TSettings::StringSpacing), 0},
}};

// The general options dialog's editor field.
inline constexpr std::string_view kEditorField = "preferredEditorEdit";

// The text of a dialog's edit control, by its name.
using FieldTexts = std::function<std::string(std::string_view field)>;

// The MIDI dialog's OK: every field of kMidiFields read, stored and, when out
// of its range, replaced. Nothing is reported.
void StoreMidiSetup(TSettings& settings, const FieldTexts& text);
// The six MIDI keys as decimal text.
SettingWrites MidiSetupWrites(const TSettings& settings);

// The general options dialog's OK: the four numbers as kPageFields says, the
// two check boxes as 1 or 0, the editor text cut to 127 bytes (at a character
// boundary) and not checked otherwise, the spelling and the notation chosen.
void StoreGeneralOptions(TSettings& settings, const FieldTexts& text, bool intervalsChecked, bool chordChecked,
                         NoteSpelling spelling, NoteNotation notation);
// PageTop, PageLeft, FretSpacing, StringSpacing, CFIntervals, CFChord, PrefEditor, Spelling, Notation.
SettingWrites GeneralOptionsWrites(const TSettings& settings);

inline constexpr std::string_view kGeneralOptionsCaption = FRETWISE_TR_NOOP("Options", "General Options");
inline constexpr std::string_view kFretSpacingMessage = FRETWISE_TR_NOOP("Options", "FretSpacing too small, adjusted");
inline constexpr std::string_view kStringSpacingMessage =
    FRETWISE_TR_NOOP("Options", "StringSpacing too small, adjusted");

// After the general options dialog, confirmed or not: a fret spacing below
// 3 x CharWidth + 2 and a string spacing below LineHeight are raised to those
// values in memory, each after its message box (messages may be null).
void CheckSpacingsForOptions(TSettings& settings, MessageBoxes* messages);

// The font command's start: with a display font, the record starts from its
// last description; without one it is prepared afresh (screen fonts, effects,
// existing fonts only; the description left as it is).
void PrepareFontDialog(TSettings& settings);

// What a confirmed font dialog returns.
struct FontChoice {
  FontDescription description;
  std::string style;  // the dialog's style text
  Colour colour = 0;
};
// The new display font, the record's description, colour and style text
// (FontStyle, cut to 31 bytes) and FontColor.
void AcceptFontChoice(TSettings& settings, const FontChoice& choice);
// LineHeight and CharWidth of the display font as measured on the view.
void SetFontMeasures(TSettings& settings, const FontMetrics& metrics);
// Spacings below LineHeight + 2 and CharWidth + 2 are raised, silently, in memory.
void RaiseSpacingsForFont(TSettings& settings);
// FontName (the face the system used, cut to 31 bytes), FontSize (the display
// font's height), FontStyle, FontColor.
SettingWrites FontWrites(const TSettings& settings, std::string_view faceUsed);

// DefColor0 ... DefColor15 (the light set) or DarkColor0 ... DarkColor15, every one of them.
SettingWrites IntervalColourWrites(const TSettings& settings, bool dark = false);
// One colour key as colour text.
SettingWrite ColourWrite(std::string_view key, Colour colour);
// A key with its field's value, as the file holds it.
SettingWrite ParameterWrite(const TSettings& settings, const ParameterKey& key);

// text cut to at most maxBytes bytes without splitting a UTF-8 sequence.
std::string CutToBytes(std::string_view text, std::size_t maxBytes);

}  // namespace fretwise
