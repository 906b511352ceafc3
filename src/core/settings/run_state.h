#pragma once
#include <cstdint>

#include "core/model/note_types.h"

namespace fretwise {

class MidiOutput;

// Run-time flags and values shared by the frame, the view, the chord finder,
// the MIDI output and the printout. Never saved.
struct TRunState {
  std::int16_t StrictMode = 0;
  std::int16_t Calculated = 0;
  std::int16_t MidiPlay = 0;
  std::int16_t Arpeggio = 0;
  MidiOutput* MidiOut = nullptr;  // none: no output
  std::int16_t NotesSounding = 0;
  std::int16_t PlayPending = 0;
  NoteList PlayList = EmptyList();
  std::int16_t Printing = 0;
  std::int16_t PrintedPage = 0;
  std::int16_t BlockHeight = 0;
  std::int16_t FirstPageBlocks = 0;
  std::int16_t PageBlocks = 0;
};

}  // namespace fretwise
