#include "core/midi/play_notes.h"

#include <algorithm>
#include <utility>

#include "core/midi/arpeggio_state.h"
#include "core/model/note_value.h"
#include "core/platform/midi_output.h"
#include "core/platform/scheduler.h"
#include "core/settings/run_state.h"
#include "core/settings/settings.h"

namespace fretwise {

namespace {

constexpr std::uint32_t kProgramChange = 0xC0;
constexpr std::uint32_t kNoteOn = 0x90;

// Values from the settings file can lie outside the MIDI data ranges; they
// are held at the nearest valid value so that no message is malformed.
std::uint32_t Channel(const TSettings& settings) {
  return static_cast<std::uint32_t>(std::clamp<int>(settings.MidiChannel, 0, 15));
}
std::uint32_t Patch(const TSettings& settings) {
  return static_cast<std::uint32_t>(std::clamp<int>(settings.MidiPatch, 0, 127));
}
// At least 1: a note-on with velocity 0 would switch the note off.
std::uint32_t Velocity(const TSettings& settings) {
  return static_cast<std::uint32_t>(std::clamp<int>(settings.MidiVel, 1, 127));
}

std::uint32_t Message(std::uint32_t status, std::uint32_t first, std::uint32_t second) {
  return status | (first << 8) | (second << 16);
}

std::optional<std::uint32_t> NoteMessage(const TSettings& settings, NoteCode note, std::uint32_t velocity) {
  const int key = MidiKey(settings, note);
  if (key < 0 || key > 127) return std::nullopt;
  return Message(kNoteOn | Channel(settings), static_cast<std::uint32_t>(key), velocity);
}

void Send(const NotePlayer& player, std::optional<std::uint32_t> message) {
  if (message && player.run.MidiOut != nullptr) player.run.MidiOut->Send(*message);
}

// Number of PlayList entries that sound: up to the first negative one.
int PlayedEntries(const NoteList& list) {
  int count = 0;
  while (count < kListSize && list[count] >= 0) ++count;
  return count;
}

void StopArpeggio(const NotePlayer& player) {
  ArpeggioState& arpeggio = player.arpeggio;
  if (!arpeggio.running) return;
  if (player.timer != nullptr) player.timer->Cancel(arpeggio.task);
  arpeggio = ArpeggioState{};
}

// Sends the next note of the arpeggio, then waits the pause before the one
// after it; the pause follows the last note too, and the arpeggio is under
// way until it has passed.
void ArpeggioStep(const NotePlayer& player) {
  ArpeggioState& arpeggio = player.arpeggio;
  if (arpeggio.next >= PlayedEntries(player.run.PlayList)) {
    const ArpeggioState done = std::exchange(arpeggio, ArpeggioState{});
    if (done.silenceWhenSent) {
      if (player.run.NotesSounding) SilenceNotes(player);
    } else if (done.whenSent) {
      done.whenSent();
    }
    return;
  }
  Send(player, NoteOnMessage(player.settings, player.run.PlayList[arpeggio.next]));
  ++arpeggio.next;
  arpeggio.task = player.timer->After(player.settings.MidiArpDelay, [player] { ArpeggioStep(player); });
}

}  // namespace

int MidiKey(const TSettings& settings, NoteCode note) {
  if (note < 0) return -1;
  // The whole octave, not only its four bits: a list that climbed past
  // octave 15 must fall out of the key range rather than wrap to a low note.
  return NoteValue(note).Semitones() + 12 * settings.MidiOctave;
}

std::uint32_t ProgramChangeMessage(const TSettings& settings) {
  return Message(kProgramChange | Channel(settings), Patch(settings), 0);
}

std::optional<std::uint32_t> NoteOnMessage(const TSettings& settings, NoteCode note) {
  return NoteMessage(settings, note, Velocity(settings));
}

std::optional<std::uint32_t> NoteOffMessage(const TSettings& settings, NoteCode note) {
  return NoteMessage(settings, note, 0);
}

Pacing PacingOf(const TRunState& run) { return run.Arpeggio ? Pacing::Arpeggio : Pacing::Together; }

void PlayNotes(const NotePlayer& player, Pacing pacing, std::function<void()> whenSent) {
  TRunState& run = player.run;
  if (run.NotesSounding) SilenceNotes(player);
  StopArpeggio(player);
  Send(player, ProgramChangeMessage(player.settings));
  // Sounding from the first note on, so that a silencing that comes while an
  // arpeggio is still under way switches off what it has sent.
  run.NotesSounding = true;
  const bool paced = pacing == Pacing::Arpeggio && player.timer != nullptr && player.settings.MidiArpDelay > 0;
  if (paced) {
    player.arpeggio.running = true;
    player.arpeggio.next = 0;
    player.arpeggio.whenSent = std::move(whenSent);
    ArpeggioStep(player);
    return;
  }
  const int count = PlayedEntries(run.PlayList);
  for (int i = 0; i < count; ++i) Send(player, NoteOnMessage(player.settings, run.PlayList[i]));
  if (whenSent) whenSent();
}

void NoteOffDue(const NotePlayer& player) {
  // An arpeggio under way is played to its end first, so that every note
  // it sends is switched off.
  if (player.arpeggio.running) {
    player.arpeggio.silenceWhenSent = true;
    return;
  }
  if (player.run.NotesSounding) SilenceNotes(player);
}

void SilenceNotes(const NotePlayer& player) {
  StopArpeggio(player);
  const int count = PlayedEntries(player.run.PlayList);
  for (int i = 0; i < count; ++i) Send(player, NoteOffMessage(player.settings, player.run.PlayList[i]));
  player.run.NotesSounding = false;
}

int FrameNoteOffDelay(const TSettings& settings) { return std::max<int>(settings.MidiTime, 0) * 1000 + 500; }

int FinderNoteOffDelay(const TSettings& settings) { return std::max<int>(settings.MidiTime, 0) * 1000 + 100; }

}  // namespace fretwise
