#pragma once

namespace fretwise {

struct NotePlayer;
struct Shape;

// Sounds a shape as a strum: PlayList takes its notes string by string in
// the order of the tuning definition (what sounds is switched off first), and
// the note-ons leave MidiArpDelay ms apart whatever the arpeggio toggle says.
// False, and nothing changes, when no output is open or nothing sounds.
// The caller starts its note-off timer.
bool PlayShape(const NotePlayer& player, const Shape& shape);

}  // namespace fretwise
