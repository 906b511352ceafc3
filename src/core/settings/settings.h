#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/platform/colour.h"
#include "core/platform/font_description.h"
#include "core/settings/colour_scheme.h"
#include "core/settings/degree_colours.h"
#include "core/settings/view_columns.h"
#include "core/notation/notation.h"
#include "core/shapes/shape_bass.h"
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

// The settings of [Parameter] as loaded, plus the display font and its
// measures. A fresh one holds every key's default (parameter_table.h).
struct TSettings {
  TSettings();

  std::optional<FontDescription> DisplayFont;  // empty until LoadSettings
  std::int16_t CharWidth = 10;                 // until first measured
  std::int16_t LineHeight = 15;
  std::string FontStyle;  // at most 31 bytes
  Colour FontColor;
  std::int16_t MidiChannel;
  std::int16_t MidiPatch;
  std::int16_t MidiVel;
  std::int16_t MidiOctave;
  std::int16_t MidiTime;
  std::int16_t MidiArpDelay;  // milliseconds between arpeggio notes
  std::string PrefEditor;
  std::int16_t PageTop;
  std::int16_t PageLeft;
  std::int16_t FretSpacing;
  std::int16_t StringSpacing;
  std::int16_t CFIntervals;
  std::int16_t CFChord;
  std::int16_t ShapesPanel;  // View > Shapes: the shapes panel beside the view
  std::int16_t ShapeFingers;  // View > Finger numbers in shapes, on screen and on paper
  std::int16_t ShapePages;    // sheet pages of shapes a printout takes, the best first; 0 for all
  ShapeBass ShapeBassChoice;  // the shapes panel's Bass: the tuning's, the root or any tone
  std::int16_t ShapeSpan;     // frets a shape's fretted notes may cover
  std::int16_t ShapeHighestFret;  // the highest fret a shape uses
  ViewColumns Columns;       // View > Columns, screen only
  ColourScheme Scheme;      // the screen's paper and interval colours
  DegreeColours Degrees;    // the user's interval colours or the colour-blind set
  std::array<Colour, 16> IntervalColors;      // the light set, on white paper
  std::array<Colour, 16> DarkIntervalColors;  // the set for dark paper
  Colour FretColor;
  Colour StringColor;
  TFontDialogData FontDialogData;
  NoteSpelling Spelling;
  NoteNotation Notation;    // as chosen: Auto stays Auto here (NotationInUse)
  std::int16_t Capo;        // open strings raised by that many semitones
  std::int16_t LeftHanded;  // 1: the fretboards are drawn mirrored
  std::int16_t FollowSelection;  // 1: a change of the selection calculates it at once, silently
};

}  // namespace fretwise
