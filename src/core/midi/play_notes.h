#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "core/model/note_types.h"

namespace fretwise {

struct Context;
struct TSettings;

// Short messages; channel, patch and velocity are held at the nearest value
// inside their ranges (channel 0..15, patch 0..127, velocity 1..127).
std::uint32_t ProgramChangeMessage(const TSettings& settings);
// Empty when the note's key falls outside 0..127.
std::optional<std::uint32_t> NoteOnMessage(const TSettings& settings, NoteCode note);
std::optional<std::uint32_t> NoteOffMessage(const TSettings& settings, NoteCode note);
// 12 x octave + pitch class + 12 x MidiOctave, the octave being the whole
// code / 16; -1 for a negative note. May fall outside 0..127.
int MidiKey(const TSettings& settings, NoteCode note);

// Sounds PlayList on ctx.Run.MidiOut (silencing what sounds first): the
// program change, then a note-on per entry up to the first negative one (at
// most 16); a note whose key is outside 0..127 is left out. With Arpeggio 1,
// a Timer and MidiArpDelay > 0 the note-ons are spaced MidiArpDelay ms apart
// (the pause follows the last note too), otherwise they leave back to back.
// NotesSounding is 1 from the program change on. Nothing is sent while
// MidiOut is none. whenSent runs once every note has been sent (after the
// last pause of an arpeggio; at once otherwise), unless a silencing comes
// first: the finder starts its note-off timer there.
void PlayNotes(Context& ctx, std::function<void()> whenSent = {});
// Note-offs for PlayList in list order; drops arpeggio notes not yet sent
// (cancelling the pending task). NotesSounding := 0.
void SilenceNotes(Context& ctx);
// What a note-off timer does when it fires: SilenceNotes when notes sound;
// while an arpeggio is under way, the silencing waits until its last note
// has been sent, so no note of it is lost.
void NoteOffDue(Context& ctx);

// Note-off timer durations in milliseconds; a negative MidiTime counts as 0.
int FrameNoteOffDelay(const TSettings& settings);   // MidiTime x 1000 + 500
int FinderNoteOffDelay(const TSettings& settings);  // MidiTime x 1000 + 100

}  // namespace fretwise
