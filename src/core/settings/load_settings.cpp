#include "core/settings/load_settings.h"

#include <string>

#include "core/context.h"
#include "core/platform/canvas.h"
#include "core/settings/colour_text.h"
#include "core/settings/note_parameters.h"
#include "core/settings/option_rules.h"
#include "core/settings/text_capacities.h"

namespace fretwise {

namespace {

constexpr std::string_view kSection = "Parameter";

struct IntKey {
  std::string_view key;
  std::int16_t def;
  std::int16_t TSettings::*field;
};

// In the order they are read.
constexpr IntKey kMidiKeys[] = {
    {"MidiChannel", 1, &TSettings::MidiChannel}, {"MidiPatch", 1, &TSettings::MidiPatch},
    {"MidiVel", 127, &TSettings::MidiVel},       {"MidiOctave", 1, &TSettings::MidiOctave},
    {"MidiTime", 1, &TSettings::MidiTime},       {"MidiArpDelay", 50, &TSettings::MidiArpDelay},
};
constexpr IntKey kPageKeys[] = {
    {"PageTop", 50, &TSettings::PageTop},
    {"PageLeft", 50, &TSettings::PageLeft},
    {"FretSpacing", 30, &TSettings::FretSpacing},
    {"StringSpacing", 30, &TSettings::StringSpacing},
};
// Any non-zero number switches these on.
constexpr IntKey kFlagKeys[] = {
    {"CFIntervals", 0, &TSettings::CFIntervals},
    {"CFChord", 0, &TSettings::CFChord},
    {"ShapesPanel", 0, &TSettings::ShapesPanel},
};

template <std::size_t N>
void ReadInts(const PrivateProfile& profile, TSettings& settings, const IntKey (&keys)[N]) {
  for (const IntKey& k : keys) settings.*(k.field) = profile.GetInt(kSection, k.key, k.def);
}

}  // namespace

void LoadSettings(Context& ctx, Canvas& measure) {
  const PrivateProfile& profile = ctx.Profile;
  const PrivateProfile::ReadScope oneLook(profile);
  TSettings& s = ctx.Settings;
  // One set of components for every colour, so that a colour text with
  // missing numbers takes them from the colour read before it.
  ColourComponents components{0, 0, 0};
  auto readColour = [&](std::string_view key, std::string_view def) {
    return ColourFromText(profile.GetString(kSection, key, def, kColourTextCapacity), components);
  };

  const std::string fontName = profile.GetString(kSection, "FontName", "Courier", kFontNameCapacity);
  const std::int16_t fontSize = profile.GetInt(kSection, "FontSize", -12);
  s.FontStyle = profile.GetString(kSection, "FontStyle", "", kFontStyleCapacity);
  s.FontColor = readColour("FontColor", "0 0 0");

  // The style text plays no part here: the display font starts upright and of normal weight.
  FontDescription font;
  font.face = fontName;
  font.height = fontSize;
  s.DisplayFont = font;

  if (measure.SelectFont(font)) {
    TFontDialogData& dialog = s.FontDialogData;
    dialog.Prepare(s.FontColor);
    dialog.flags |= TFontDialogData::CF_INITTOLOGFONTSTRUCT;
    dialog.description = font;

    const FontMetrics metrics = measure.Metrics();
    s.LineHeight = static_cast<std::int16_t>(metrics.height + metrics.externalLeading);
    s.CharWidth = static_cast<std::int16_t>(metrics.averageCharWidth);
  } else if (ctx.Messages != nullptr) {
    ctx.Messages->Show("Font Error", "", MessageIcon::None);
  }

  ReadInts(profile, s, kMidiKeys);
  s.PrefEditor = profile.GetString(kSection, "PrefEditor", "NOTEPAD.EXE", kEditorCapacity);
  ReadInts(profile, s, kPageKeys);
  ReadInts(profile, s, kFlagKeys);
  for (const IntKey& k : kFlagKeys) s.*(k.field) = s.*(k.field) != 0 ? 1 : 0;
  // Anything but "auto" keeps the one column the view has always had.
  s.Columns = ParseViewColumns(profile.GetString(kSection, "Columns", "", kColumnsCapacity)).value_or(ViewColumns::One);

  for (int i = 0; i < 16; ++i) {
    s.IntervalColors[i] = readColour("DefColor" + std::to_string(i), "0 0 0");
  }
  s.FretColor = readColour("FretColor", "60 60 60");
  s.StringColor = readColour("StringColor", "200 0 0");

  const NoteParameters notes = ReadNoteParameters(profile);
  s.Spelling = notes.spelling;
  s.Capo = notes.capo;
  s.LeftHanded = notes.leftHanded;
  // An unknown spelling only reads as classic (check reports it); a capo
  // replaced is said as the option dialogs say what they adjust.
  if (!notes.capoProblem.empty() && ctx.Messages != nullptr) {
    ctx.Messages->Show(notes.capoProblem, kGeneralOptionsCaption, MessageIcon::None);
  }
}

}  // namespace fretwise
