#include "core/midi/note_off_timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "core/context.h"
#include "core/midi/play_notes.h"
#include "support/manual_scheduler.h"
#include "support/recording_midi_output.h"

namespace fretwise {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Status 0x91, key 0x3C (60) and velocity 0, lowest byte first; MIDI takes a note-on with velocity
// 0 as a note-off.
constexpr std::uint32_t kC4Off = 0x00003C91;

// C4 sounding on a recording output, time on a manual clock.
struct Sounding {
  Sounding() : ctx("no-such-settings-file.ini") {
    ctx.Run.MidiOut = &midi;
    ctx.Timer = &clock;
    ctx.Run.PlayList = EmptyList();
    ctx.Run.PlayList[0] = 64;
    PlayNotes(ctx.Player(), PacingOf(ctx.Run));
    midi.Clear();
  }
  testing::ManualScheduler clock;
  Context ctx;
  testing::RecordingMidiOutput midi;
};

TEST(NoteOffTimer, SilencesWhenItsTimeHasPassedAndOnlyOnce) {
  Sounding s;
  NoteOffTimer timer(s.ctx);
  timer.Start(500);
  EXPECT_TRUE(timer.Pending());
  s.clock.Advance(499);
  EXPECT_THAT(s.midi.Messages(), IsEmpty());
  s.clock.Advance(1);
  EXPECT_THAT(s.midi.Messages(), ElementsAre(kC4Off));
  EXPECT_FALSE(s.ctx.Run.NotesSounding);
  EXPECT_FALSE(timer.Pending());
  s.clock.Advance(10000);
  EXPECT_THAT(s.midi.Messages(), ElementsAre(kC4Off));
}

TEST(NoteOffTimer, AStartAgainCountsFromThere) {
  Sounding s;
  NoteOffTimer timer(s.ctx);
  timer.Start(500);
  s.clock.Advance(400);
  timer.Start(500);
  // 899 in all, well past the first deadline of 500, so a leftover first start would show here.
  s.clock.Advance(499);
  EXPECT_THAT(s.midi.Messages(), IsEmpty());
  s.clock.Advance(1);
  EXPECT_THAT(s.midi.Messages(), ElementsAre(kC4Off));
}

TEST(NoteOffTimer, StoppedOrGoneItNeverFires) {
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "stopped");
    Sounding s;
    auto timer = std::make_unique<NoteOffTimer>(s.ctx);
    timer->Start(500);
    if (destroyed) {
      timer.reset();
    } else {
      timer->Stop();
      EXPECT_FALSE(timer->Pending());
    }
    s.clock.Advance(10000);
    EXPECT_THAT(s.midi.Messages(), IsEmpty());
    // Cancelling only drops the deadline; it does not silence the notes itself.
    EXPECT_TRUE(s.ctx.Run.NotesSounding);
  }
}

TEST(NoteOffTimer, WithoutASchedulerTheNotesKeepSounding) {
  Sounding s;
  s.ctx.Timer = nullptr;
  NoteOffTimer timer(s.ctx);
  // Even a delay of 0 does not silence on the spot when nothing can schedule it.
  timer.Start(0);
  EXPECT_FALSE(timer.Pending());
  EXPECT_TRUE(s.ctx.Run.NotesSounding);
}

}  // namespace
}  // namespace fretwise
