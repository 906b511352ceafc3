#include "core/midi/play_notes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/context.h"
#include "support/manual_scheduler.h"
#include "support/recording_midi_output.h"

namespace fretwise {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Messages = std::vector<std::uint32_t>;

// A run with the default MIDI settings, a recording output and PlayList set
// to the given notes (the rest -1).
struct MidiContext {
  explicit MidiContext(std::initializer_list<NoteCode> notes = {64, 68, 71}) : ctx("no-such-settings-file.ini") {
    ctx.Run.MidiOut = &midi;
    SetPlayList(notes);
  }
  void SetPlayList(std::initializer_list<NoteCode> notes) {
    // Refilled with -1 first, so a shorter list leaves no notes of a longer one behind.
    ctx.Run.PlayList = EmptyList();
    int i = 0;
    for (NoteCode note : notes) ctx.Run.PlayList[i++] = note;
  }
  // Hands over the messages and empties the recorder, so each call shows only what was sent since
  // the one before. A bare call serves to discard what a test does not look at.
  Messages Sent() {
    Messages sent = midi.Messages();
    midi.Clear();
    return sent;
  }

  Context ctx;
  testing::RecordingMidiOutput midi;
};

TEST(PlayNotes, SendsTheProgramChangeThenANoteOnPerEntry) {
  MidiContext m;
  PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
  EXPECT_THAT(m.Sent(), ElementsAre(0x000001C1u, 0x007F3C91u, 0x007F4091u, 0x007F4391u));
  EXPECT_TRUE(m.ctx.Run.NotesSounding);

  SilenceNotes(m.ctx.Player());
  EXPECT_THAT(m.Sent(), ElementsAre(0x00003C91u, 0x00004091u, 0x00004391u));
  EXPECT_FALSE(m.ctx.Run.NotesSounding);
}

TEST(PlayNotes, TheOctaveShiftMovesEveryKey) {
  struct Case {
    int octave;
    Messages noteOns;
  } const cases[] = {
      {1, {0x007F3C91u, 0x007F4091u, 0x007F4391u}},   // 60 64 67
      {-1, {0x007F2491u, 0x007F2891u, 0x007F2B91u}},  // 36 40 43
      {0, {0x007F3091u, 0x007F3491u, 0x007F3791u}},   // 48 52 55
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.octave);
    MidiContext m;
    m.ctx.Settings.MidiOctave = static_cast<std::int16_t>(c.octave);
    PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
    Messages expected = {0x000001C1u};
    expected.insert(expected.end(), c.noteOns.begin(), c.noteOns.end());
    EXPECT_EQ(m.Sent(), expected);
  }
}

TEST(PlayNotes, AnEmptyListSendsOnlyTheProgramChangeAndStillSounds) {
  MidiContext m({-1});
  PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
  EXPECT_THAT(m.Sent(), ElementsAre(0x000001C1u));
  EXPECT_TRUE(m.ctx.Run.NotesSounding);
  SilenceNotes(m.ctx.Player());
  EXPECT_THAT(m.Sent(), IsEmpty());
  EXPECT_FALSE(m.ctx.Run.NotesSounding);
}

TEST(PlayNotes, AFullListOfSixteenIsPlayedAndSilencedWhole) {
  MidiContext m;
  for (int i = 0; i < kListSize; ++i) m.ctx.Run.PlayList[i] = static_cast<NoteCode>(64 + i % 12 + 16 * (i / 12));
  Messages ons = {0x000001C1u}, offs;
  for (int i = 0; i < kListSize; ++i) {
    const std::uint32_t key = 60 + i;
    ons.push_back(0x007F0091u | key << 8);
    offs.push_back(0x00000091u | key << 8);
  }
  PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
  EXPECT_EQ(m.Sent(), ons);
  SilenceNotes(m.ctx.Player());
  EXPECT_EQ(m.Sent(), offs);
}

TEST(PlayNotes, APlayWhileNotesSoundSilencesThemFirst) {
  MidiContext m;
  PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
  m.Sent();
  PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
  EXPECT_THAT(m.Sent(), ElementsAre(0x00003C91u, 0x00004091u, 0x00004391u, 0x000001C1u, 0x007F3C91u, 0x007F4091u,
                                    0x007F4391u));
}

// Channel is held to 0..15, patch to 0..127 and velocity to 1..127. The lower velocity limit is 1
// because a note-on with velocity 0 means note-off in MIDI, so a setting of 0 still has to give
// 0x00013C90.
TEST(ShortMessages, ValuesOutsideTheDataRangesAreHeldAtTheNearestValidOne) {
  struct Case {
    int channel, patch, velocity;
    std::uint32_t programChange, noteOn, noteOff;  // for C4
  } const cases[] = {
      {1, 1, 127, 0x000001C1u, 0x007F3C91u, 0x00003C91u},
      {0, 0, 1, 0x000000C0u, 0x00013C90u, 0x00003C90u},
      {15, 127, 127, 0x00007FCFu, 0x007F3C9Fu, 0x00003C9Fu},
      {20, 200, 300, 0x00007FCFu, 0x007F3C9Fu, 0x00003C9Fu},
      {-1, -5, 0, 0x000000C0u, 0x00013C90u, 0x00003C90u},
      {-32768, 32767, -32768, 0x00007FC0u, 0x00013C90u, 0x00003C90u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.channel << " " << c.patch << " " << c.velocity);
    TSettings settings;
    settings.MidiChannel = static_cast<std::int16_t>(c.channel);
    settings.MidiPatch = static_cast<std::int16_t>(c.patch);
    settings.MidiVel = static_cast<std::int16_t>(c.velocity);
    EXPECT_EQ(ProgramChangeMessage(settings), c.programChange);
    EXPECT_EQ(NoteOnMessage(settings, 64), c.noteOn);
    EXPECT_EQ(NoteOffMessage(settings, 64), c.noteOff);
  }
}

TEST(ShortMessages, ANoteOutsideTheKeyRangeIsLeftOut) {
  struct Case {
    const char* what;
    NoteCode note;
    int octave;
    int key;
    bool sent;
  } const cases[] = {
      {"G9 with the default shift is the top key", 151, 1, 127, true},
      {"G9 shifted up twice", 151, 2, 139, false},
      {"C0 is key 0", 0, 0, 0, true},
      {"C0 shifted down", 0, -3, -36, false},
      {"a list that climbed past octave 15 does not wrap", 19 * 16, 1, 240, false},
      {"a huge shift from the file", 64, 32767, 48 + 12 * 32767, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSettings settings;
    settings.MidiOctave = static_cast<std::int16_t>(c.octave);
    EXPECT_EQ(MidiKey(settings, c.note), c.key);
    EXPECT_EQ(NoteOnMessage(settings, c.note).has_value(), c.sent);
    EXPECT_EQ(NoteOffMessage(settings, c.note).has_value(), c.sent);
  }

  MidiContext m({64, 155, 68});  // B9 sounds as key 131 with the default shift
  PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
  EXPECT_THAT(m.Sent(), ElementsAre(0x000001C1u, 0x007F3C91u, 0x007F4091u));
  SilenceNotes(m.ctx.Player());
  EXPECT_THAT(m.Sent(), ElementsAre(0x00003C91u, 0x00004091u));
}

TEST(PlayNotes, NothingIsSentWithoutAnOutput) {
  MidiContext m;
  m.ctx.Run.MidiOut = nullptr;
  PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
  EXPECT_TRUE(m.ctx.Run.NotesSounding);
  SilenceNotes(m.ctx.Player());
  EXPECT_FALSE(m.ctx.Run.NotesSounding);
  EXPECT_THAT(m.Sent(), IsEmpty());
}

// Switches pacing on by supplying a scheduler and the arpeggio flag; the delay stays at its
// default, which the tests below show to be 50.
struct ArpeggioContext : MidiContext {
  ArpeggioContext() {
    ctx.Timer = &timer;
    ctx.Run.Arpeggio = true;
  }
  testing::ManualScheduler timer;
};

TEST(Arpeggio, NotesLeaveOneDelayApartAndThePauseFollowsTheLast) {
  ArpeggioContext m;
  PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
  EXPECT_THAT(m.Sent(), ElementsAre(0x000001C1u, 0x007F3C91u));
  EXPECT_TRUE(m.ctx.Run.NotesSounding);
  m.timer.Advance(49);
  EXPECT_THAT(m.Sent(), IsEmpty());
  m.timer.Advance(1);
  EXPECT_THAT(m.Sent(), ElementsAre(0x007F4091u));
  m.timer.Advance(50);
  EXPECT_THAT(m.Sent(), ElementsAre(0x007F4391u));
  EXPECT_TRUE(m.ctx.Arpeggio.running);
  m.timer.Advance(50);
  EXPECT_FALSE(m.ctx.Arpeggio.running);
  EXPECT_EQ(m.timer.Pending(), 0u);
  EXPECT_THAT(m.Sent(), IsEmpty());
}

TEST(Arpeggio, NoPauseMeansBackToBack) {
  struct Case {
    const char* what;
    int delay;
    bool timer;
    std::int16_t arpeggio;
  } const cases[] = {
      {"delay 0", 0, true, 1},
      {"negative delay", -5, true, 1},
      {"no scheduler", 50, false, 1},
      {"arpeggio off", 50, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArpeggioContext m;
    m.ctx.Settings.MidiArpDelay = static_cast<std::int16_t>(c.delay);
    m.ctx.Run.Arpeggio = c.arpeggio;
    if (!c.timer) m.ctx.Timer = nullptr;
    PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
    EXPECT_THAT(m.Sent(), ElementsAre(0x000001C1u, 0x007F3C91u, 0x007F4091u, 0x007F4391u));
    EXPECT_EQ(m.timer.Pending(), 0u);
  }
}

TEST(Arpeggio, SilencingMidwayDropsTheNotesNotYetSent) {
  ArpeggioContext m;
  PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
  m.timer.Advance(50);
  m.Sent();
  SilenceNotes(m.ctx.Player());
  EXPECT_THAT(m.Sent(), ElementsAre(0x00003C91u, 0x00004091u, 0x00004391u));
  EXPECT_FALSE(m.ctx.Run.NotesSounding);
  m.timer.Advance(1000);
  EXPECT_THAT(m.Sent(), IsEmpty());
}

TEST(Arpeggio, ANewPlayMidwayStartsAfresh) {
  ArpeggioContext m;
  PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
  m.Sent();
  m.SetPlayList({66});  // a writer silences first; here the new play does it
  PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
  EXPECT_THAT(m.Sent(), ElementsAre(0x00003E91u, 0x000001C1u, 0x007F3E91u));
  m.timer.Advance(1000);
  EXPECT_THAT(m.Sent(), IsEmpty());
  EXPECT_FALSE(m.ctx.Arpeggio.running);
}

TEST(Arpeggio, ANoteOffThatFallsDueMidwayWaitsForTheLastNote) {
  ArpeggioContext m;
  PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
  m.Sent();
  m.timer.Advance(10);
  NoteOffDue(m.ctx.Player());
  EXPECT_THAT(m.Sent(), IsEmpty());
  EXPECT_TRUE(m.ctx.Run.NotesSounding);
  m.timer.Advance(90);
  EXPECT_THAT(m.Sent(), ElementsAre(0x007F4091u, 0x007F4391u));
  m.timer.Advance(50);  // the pause after the last note
  EXPECT_THAT(m.Sent(), ElementsAre(0x00003C91u, 0x00004091u, 0x00004391u));
  EXPECT_FALSE(m.ctx.Run.NotesSounding);
}

TEST(Arpeggio, WhenSentRunsOnceEveryNoteHasGoneOut) {
  int calls = 0;
  ArpeggioContext paced;
  PlayNotes(paced.ctx.Player(), PacingOf(paced.ctx.Run), [&] { ++calls; });
  paced.timer.Advance(149);
  EXPECT_EQ(calls, 0);
  paced.timer.Advance(1);
  EXPECT_EQ(calls, 1);

  MidiContext chord;
  PlayNotes(chord.ctx.Player(), PacingOf(chord.ctx.Run), [&] { ++calls; });
  EXPECT_EQ(calls, 2) << "a chord has gone out at once";

  ArpeggioContext silenced;
  PlayNotes(silenced.ctx.Player(), PacingOf(silenced.ctx.Run), [&] { ++calls; });
  SilenceNotes(silenced.ctx.Player());
  silenced.timer.Advance(1000);
  EXPECT_EQ(calls, 2) << "a silenced arpeggio never finishes";
}

TEST(NoteOffDue, SilencesWhatSoundsAndNothingElse) {
  MidiContext m;
  NoteOffDue(m.ctx.Player());
  EXPECT_THAT(m.Sent(), IsEmpty());
  PlayNotes(m.ctx.Player(), PacingOf(m.ctx.Run));
  m.Sent();
  NoteOffDue(m.ctx.Player());
  EXPECT_THAT(m.Sent(), ElementsAre(0x00003C91u, 0x00004091u, 0x00004391u));
  EXPECT_FALSE(m.ctx.Run.NotesSounding);
}

// The delay is MidiTime * 1000 plus 500 for the frame or 100 for the finder, with a negative time
// counted as 0. The largest setting gives 32767500, which does not fit in 16 bits.
TEST(NoteOffDelays, FollowMidiTime) {
  struct Case {
    int midiTime, frame, finder;
  } const cases[] = {
      {1, 1500, 1100}, {0, 500, 100}, {9, 9500, 9100}, {-3, 500, 100}, {32767, 32767500, 32767100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.midiTime);
    TSettings settings;
    settings.MidiTime = static_cast<std::int16_t>(c.midiTime);
    EXPECT_EQ(FrameNoteOffDelay(settings), c.frame);
    EXPECT_EQ(FinderNoteOffDelay(settings), c.finder);
  }
}

}  // namespace
}  // namespace fretwise
