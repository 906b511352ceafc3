#include "core/shapes/play_shape.h"

#include "core/midi/play_notes.h"
#include "core/settings/run_state.h"
#include "core/shapes/shape.h"

namespace fretwise {

bool PlayShape(const NotePlayer& player, const Shape& shape) {
  TRunState& run = player.run;
  if (run.MidiOut == nullptr) return false;
  NoteList notes = EmptyList();
  int count = 0;
  for (std::size_t s = 0; s < shape.frets.size() && count < kListSize; ++s) {
    if (shape.frets[s] >= 0 && shape.notes[s] >= 0) notes[count++] = shape.notes[s];
  }
  if (count == 0) return false;
  // The note-offs must go out for the notes that were switched on.
  if (run.NotesSounding) SilenceNotes(player);
  run.PlayList = notes;
  PlayNotes(player, Pacing::Arpeggio);  // a strum
  return true;
}

}  // namespace fretwise
