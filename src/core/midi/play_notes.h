#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "core/model/note_types.h"

namespace fretwise {

struct ArpeggioState;
class Scheduler;
struct TRunState;
struct TSettings;

// What playing reads and changes: the run's output and what it sounds
// (MidiOut, PlayList, NotesSounding), the arpeggio under way, the MIDI
// settings, and the clock that paces an arpeggio (none: back to back).
struct NotePlayer {
  TRunState& run;
  ArpeggioState& arpeggio;
  const TSettings& settings;
  Scheduler* timer = nullptr;
};

// How the note-ons of a play leave: back to back, or MidiArpDelay ms apart.
enum class Pacing { Together, Arpeggio };
// The pacing the arpeggio button asks for.
Pacing PacingOf(const TRunState& run);

// Short messages; channel, patch and velocity are held at the nearest value
// inside their ranges (channel 0..15, patch 0..127, velocity 1..127).
std::uint32_t ProgramChangeMessage(const TSettings& settings);
// Empty when the note's key falls outside 0..127.
std::optional<std::uint32_t> NoteOnMessage(const TSettings& settings, NoteCode note);
std::optional<std::uint32_t> NoteOffMessage(const TSettings& settings, NoteCode note);
// 12 x octave + pitch class + 12 x MidiOctave, the octave being the whole
// code / 16; -1 for a negative note. May fall outside 0..127.
int MidiKey(const TSettings& settings, NoteCode note);

// Sounds PlayList on MidiOut (silencing what sounds first): the program
// change, then a note-on per entry up to the first negative one (at most
// 16); a note whose key is outside 0..127 is left out. Paced as an arpeggio,
// with a timer and MidiArpDelay > 0, the note-ons are spaced MidiArpDelay ms apart
// (the pause follows the last note too), otherwise they leave back to back.
// NotesSounding is 1 from the program change on. Nothing is sent while
// MidiOut is none. whenSent runs once every note has been sent (after the
// last pause of an arpeggio; at once otherwise), unless a silencing comes
// first: the finder starts its note-off timer there.
void PlayNotes(const NotePlayer& player, Pacing pacing, std::function<void()> whenSent = {});
// Note-offs for PlayList in list order; drops arpeggio notes not yet sent
// (cancelling the pending task). NotesSounding := 0.
void SilenceNotes(const NotePlayer& player);
// What a note-off timer does when it fires: SilenceNotes when notes sound;
// while an arpeggio is under way, the silencing waits until its last note
// has been sent, so no note of it is lost.
void NoteOffDue(const NotePlayer& player);

// Note-off timer durations in milliseconds; a negative MidiTime counts as 0.
int FrameNoteOffDelay(const TSettings& settings);   // MidiTime x 1000 + 500
int FinderNoteOffDelay(const TSettings& settings);  // MidiTime x 1000 + 100

}  // namespace fretwise
