#pragma once
#include <cstdint>
#include <optional>

#include "core/model/note_types.h"

namespace fretwise {

struct Context;
struct TSettings;

// Short messages; channel, patch and velocity are kept inside their data-byte
// ranges.
std::uint32_t ProgramChangeMessage(const TSettings& settings);
// Empty when the note's key falls outside 0..127.
std::optional<std::uint32_t> NoteOnMessage(const TSettings& settings, NoteCode note);
std::optional<std::uint32_t> NoteOffMessage(const TSettings& settings, NoteCode note);
// 12 x octave + pitch class + 12 x MidiOctave.
int MidiKey(const TSettings& settings, NoteCode note);

// Sounds PlayList on ctx.Run.MidiOut (silencing what sounds first); with
// Arpeggio on, the note-ons are spaced MidiArpDelay ms apart through ctx.Timer.
void PlayNotes(Context& ctx);
// Note-offs for PlayList in list order; drops arpeggio notes not yet sent.
void SilenceNotes(Context& ctx);

// Note-off timer durations in milliseconds.
int FrameNoteOffDelay(const TSettings& settings);   // MidiTime x 1000 + 500
int FinderNoteOffDelay(const TSettings& settings);  // MidiTime x 1000 + 100

}  // namespace fretwise
