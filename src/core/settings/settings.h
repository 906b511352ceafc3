#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/platform/colour.h"
#include "core/platform/font_description.h"
#include "core/settings/view_columns.h"
#include "core/spelling/spelling.h"

namespace fretwise {

// The font dialog's data record; prepared by LoadSettings, carried from one
// font dialog to the next. Its style text is TSettings::FontStyle itself.
struct TFontDialogData {
  static constexpr std::uint32_t CF_SCREENFONTS = 0x1;
  static constexpr std::uint32_t CF_INITTOLOGFONTSTRUCT = 0x40;
  static constexpr std::uint32_t CF_EFFECTS = 0x100;
  static constexpr std::uint32_t CF_FORCEFONTEXIST = 0x10000;
  static constexpr std::uint32_t SCREEN_FONTTYPE = 0x2000;

  bool prepared = false;
  std::uint32_t flags = 0;
  FontDescription description;
  Colour colour = 0;
  std::uint32_t fontType = 0;
  int minSize = 0;
  int maxSize = 0;

  // A fresh record: screen fonts with effects, existing fonts only, this text
  // colour, no size limits; the description is left as it is.
  void Prepare(Colour textColour) {
    flags = CF_SCREENFONTS | CF_EFFECTS | CF_FORCEFONTEXIST;
    colour = textColour;
    fontType = SCREEN_FONTTYPE;
    minSize = 0;
    maxSize = 0;
    prepared = true;
  }
};

// The settings of [Parameter] as loaded, plus the display font and its measures.
struct TSettings {
  std::optional<FontDescription> DisplayFont;  // empty until LoadSettings
  std::int16_t CharWidth = 10;                 // until first measured
  std::int16_t LineHeight = 15;
  std::string FontStyle;  // at most 31 bytes
  Colour FontColor = 0;
  std::int16_t MidiChannel = 1;
  std::int16_t MidiPatch = 1;
  std::int16_t MidiVel = 127;
  std::int16_t MidiOctave = 1;
  std::int16_t MidiTime = 1;
  std::int16_t MidiArpDelay = 50;  // milliseconds between arpeggio notes
  std::string PrefEditor = "NOTEPAD.EXE";
  std::int16_t PageTop = 50;
  std::int16_t PageLeft = 50;
  std::int16_t FretSpacing = 30;
  std::int16_t StringSpacing = 30;
  std::int16_t CFIntervals = 0;
  std::int16_t CFChord = 0;
  std::int16_t ShapesPanel = 0;  // View > Shapes: the shapes panel beside the view
  ViewColumns Columns = ViewColumns::One;  // View > Columns, screen only
  std::array<Colour, 16> IntervalColors{};
  Colour FretColor = MakeColour(60, 60, 60);
  Colour StringColor = MakeColour(200, 0, 0);
  TFontDialogData FontDialogData;
  NoteSpelling Spelling = NoteSpelling::Classic;
  std::int16_t Capo = 0;        // 0..11: open strings raised by that many semitones
  std::int16_t LeftHanded = 0;  // 1: the fretboards are drawn mirrored
};

}  // namespace fretwise
