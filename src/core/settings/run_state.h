#pragma once
#include <cstdint>
#include <string>

#include "core/model/note_types.h"
#include "core/view/selection.h"

namespace fretwise {

class MidiOutput;

// Run-time flags and values shared by the frame, the view, the chord finder,
// the MIDI output and the printout. Never saved.
struct TRunState {
  bool StrictMode = false;        // the STRICT button is down
  bool Calculated = false;        // a Calculate has been given since start
  bool MidiPlay = false;          // the MIDI play button is down
  bool Arpeggio = false;          // the arpeggio button is down
  MidiOutput* MidiOut = nullptr;  // none: no output
  bool NotesSounding = false;     // from PlayNotes until SilenceNotes
  NoteList PlayList = EmptyList();
  bool Printing = false;               // while a printout paints its pages
  std::int16_t FirstPageBlocks = 0;    // blocks below the header on page 1
  std::int16_t PageBlocks = 0;         // blocks on each later page
  TypedBass SymbolBass;                // a slash chord's bass typed into the key box
  std::int16_t ZoomPercent = 100;      // View > Zoom; kept with the window's layout
  double TextScale = 1;                // the desktop's text size at start over the usual, at least 1
  std::string Language;  // the desktop's language as the host found it ("de-DE"); Auto notation follows it
};

}  // namespace fretwise
