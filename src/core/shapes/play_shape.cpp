#include "core/shapes/play_shape.h"

#include "core/context.h"
#include "core/midi/play_notes.h"
#include "core/shapes/shape.h"

namespace fretwise {

bool PlayShape(Context& ctx, const Shape& shape) {
  if (ctx.Run.MidiOut == nullptr) return false;
  NoteList notes = EmptyList();
  int count = 0;
  for (std::size_t s = 0; s < shape.frets.size() && count < kListSize; ++s) {
    if (shape.frets[s] >= 0 && shape.notes[s] >= 0) notes[count++] = shape.notes[s];
  }
  if (count == 0) return false;
  // The note-offs must go out for the notes that were switched on.
  if (ctx.Run.NotesSounding) SilenceNotes(ctx);
  ctx.Run.PlayList = notes;
  const bool arpeggio = ctx.Run.Arpeggio;
  ctx.Run.Arpeggio = true;  // a strum; the pacing is fixed when the play starts
  PlayNotes(ctx);
  ctx.Run.Arpeggio = arpeggio;
  return true;
}

}  // namespace fretwise
