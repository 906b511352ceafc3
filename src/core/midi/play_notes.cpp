#include "core/midi/play_notes.h"

#include <algorithm>
#include <utility>

#include "core/context.h"
#include "core/platform/midi_output.h"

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

void Send(Context& ctx, std::optional<std::uint32_t> message) {
  if (message && ctx.Run.MidiOut != nullptr) ctx.Run.MidiOut->Send(*message);
}

// Number of PlayList entries that sound: up to the first negative one.
int PlayedEntries(const NoteList& list) {
  int count = 0;
  while (count < kListSize && list[count] >= 0) ++count;
  return count;
}

void StopArpeggio(Context& ctx) {
  ArpeggioState& arpeggio = ctx.Arpeggio;
  if (!arpeggio.running) return;
  if (ctx.Timer != nullptr) ctx.Timer->Cancel(arpeggio.task);
  arpeggio = ArpeggioState{};
}

// Sends the next note of the arpeggio, then waits the pause before the one
// after it; the pause follows the last note too, and the arpeggio is under
// way until it has passed.
void ArpeggioStep(Context& ctx) {
  ArpeggioState& arpeggio = ctx.Arpeggio;
  if (arpeggio.next >= PlayedEntries(ctx.Run.PlayList)) {
    const ArpeggioState done = std::exchange(arpeggio, ArpeggioState{});
    if (done.silenceWhenSent) {
      if (ctx.Run.NotesSounding) SilenceNotes(ctx);
    } else if (done.whenSent) {
      done.whenSent();
    }
    return;
  }
  Send(ctx, NoteOnMessage(ctx.Settings, ctx.Run.PlayList[arpeggio.next]));
  ++arpeggio.next;
  arpeggio.task = ctx.Timer->After(ctx.Settings.MidiArpDelay, [&ctx] { ArpeggioStep(ctx); });
}

}  // namespace

int MidiKey(const TSettings& settings, NoteCode note) {
  if (note < 0) return -1;
  // The whole octave, not only its four bits: a list that climbed past
  // octave 15 must fall out of the key range rather than wrap to a low note.
  return 12 * (note >> 4) + (note & 0x0F) + 12 * settings.MidiOctave;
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

void PlayNotes(Context& ctx, std::function<void()> whenSent) {
  if (ctx.Run.NotesSounding) SilenceNotes(ctx);
  StopArpeggio(ctx);
  Send(ctx, ProgramChangeMessage(ctx.Settings));
  // Sounding from the first note on, so that a silencing that comes while an
  // arpeggio is still under way switches off what it has sent.
  ctx.Run.NotesSounding = true;
  const bool paced = ctx.Run.Arpeggio && ctx.Timer != nullptr && ctx.Settings.MidiArpDelay > 0;
  if (paced) {
    ctx.Arpeggio.running = true;
    ctx.Arpeggio.next = 0;
    ctx.Arpeggio.whenSent = std::move(whenSent);
    ArpeggioStep(ctx);
    return;
  }
  const int count = PlayedEntries(ctx.Run.PlayList);
  for (int i = 0; i < count; ++i) Send(ctx, NoteOnMessage(ctx.Settings, ctx.Run.PlayList[i]));
  if (whenSent) whenSent();
}

void NoteOffDue(Context& ctx) {
  // An arpeggio under way is played to its end first, so that every note
  // it sends is switched off.
  if (ctx.Arpeggio.running) {
    ctx.Arpeggio.silenceWhenSent = true;
    return;
  }
  if (ctx.Run.NotesSounding) SilenceNotes(ctx);
}

void SilenceNotes(Context& ctx) {
  StopArpeggio(ctx);
  const int count = PlayedEntries(ctx.Run.PlayList);
  for (int i = 0; i < count; ++i) Send(ctx, NoteOffMessage(ctx.Settings, ctx.Run.PlayList[i]));
  ctx.Run.NotesSounding = false;
}

int FrameNoteOffDelay(const TSettings& settings) { return std::max<int>(settings.MidiTime, 0) * 1000 + 500; }

int FinderNoteOffDelay(const TSettings& settings) { return std::max<int>(settings.MidiTime, 0) * 1000 + 100; }

}  // namespace fretwise
