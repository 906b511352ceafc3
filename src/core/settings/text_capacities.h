#pragma once
#include <cstddef>

#include "core/model/note_types.h"

namespace fretwise {

// The fixed text buffers the system reads into, terminator included: a text
// read into one keeps at most capacity - 1 bytes.

// Texts selected in the toolbar lists.
inline constexpr std::size_t kKeyTextCapacity = 8;     // a key, "C" .. "B" and "Db" .. "A#"
inline constexpr std::size_t kNumberTextCapacity = 8;  // a fret window or a root-string count
inline constexpr std::size_t kMaxNameChars = 32;       // the longest chord or tuning name the catalogue lists
inline constexpr std::size_t kChordNameCapacity = kMaxNameChars + 1;
inline constexpr std::size_t kTuningWatchCapacity = 36;  // the tuning watch's name and definition
inline constexpr std::size_t kTitleChordCapacity = 36;   // the chord name in the print title
// The toolbar boxes' edit fields: a key, fret window or root-string count;
// a chord or tuning name.
inline constexpr std::size_t kShortEditCapacity = 3;
inline constexpr std::size_t kNameEditCapacity = 32;
// A selected or remembered name: LastKey .. LastTuning, the reselection after a reload.
inline constexpr std::size_t kSelectionTextCapacity = 80;

// Values of the settings file.
// A chord or tuning definition as the view and the chord finder read it.
inline constexpr std::size_t kDefinitionCapacity = kListTextChars + 1;
// A definition as the catalogue loaders check it.
inline constexpr std::size_t kCatalogueDefinitionCapacity = 128;
// The message of the last rejected entry (ErrorText).
inline constexpr std::size_t kErrorTextCapacity = 128;
inline constexpr std::size_t kFontNameCapacity = 80;   // FontName as read
inline constexpr std::size_t kFontFaceCapacity = 32;   // FontName as the font command writes it
inline constexpr std::size_t kFontStyleCapacity = 32;  // FontStyle
inline constexpr std::size_t kColourTextCapacity = 32;
inline constexpr std::size_t kEditorCapacity = 128;       // PrefEditor
inline constexpr std::size_t kDeviceNameCapacity = 128;  // MidiDevice, SoundFont
inline constexpr std::size_t kSpellingCapacity = 80;     // Spelling
inline constexpr std::size_t kNotationCapacity = 80;     // Notation
inline constexpr std::size_t kColumnsCapacity = 80;      // Columns
inline constexpr std::size_t kColourSchemeCapacity = 80;  // ColourScheme
inline constexpr std::size_t kShapeBassCapacity = 80;      // ShapeBass
inline constexpr std::size_t kDegreeColoursCapacity = 80;  // DegreeColours
inline constexpr std::size_t kWinSizeCapacity = 64;      // WinSize, written only

}  // namespace fretwise
