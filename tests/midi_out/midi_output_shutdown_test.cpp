#include "midi_out/midi_output_shutdown.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "core/midi/play_notes.h"
#include "midi_out/recorder_output.h"
#include "midi_out_test_support.h"

namespace fretwise {
namespace {

// The status is in the low byte: 007F3C91 is status 91, key 3C (60), velocity 7F. Velocity 0, as
// in kSilenced, means note off in MIDI.
constexpr const char* kPlayed = "000001C1\n007F3C91\n007F4091\n007F4391\n";
constexpr const char* kSilenced = "00003C91\n00004091\n00004391\n";

struct ShutdownCase {
  const char* name;
  bool play;
  bool silenceFirst;
  std::string log;
};

class ClosingTheOutput : public ::testing::TestWithParam<ShutdownCase> {};

TEST_P(ClosingTheOutput, SwitchesOffWhatStillSoundsThenCloses) {
  const ShutdownCase& c = GetParam();
  testing::ScratchDir dir;
  Context ctx(dir / "FRETWISE.INI");
  std::unique_ptr<MidiOutput> output = std::make_unique<RecorderOutput>(dir / "midi.log");
  ctx.Run.MidiOut = output.get();
  ctx.Run.PlayList = EmptyList();
  ctx.Run.PlayList[0] = 64;  // C4 E4 G4
  ctx.Run.PlayList[1] = 68;
  ctx.Run.PlayList[2] = 71;
  if (c.play) PlayNotes(ctx.Player(), PacingOf(ctx.Run));
  if (c.silenceFirst) SilenceNotes(ctx.Player());

  CloseMidiOutput(ctx, output);

  EXPECT_EQ(output, nullptr);
  EXPECT_EQ(ctx.Run.MidiOut, nullptr);
  EXPECT_FALSE(ctx.Run.NotesSounding);
  EXPECT_EQ(testing::ReadText(dir / "midi.log"), c.log);
}

// The first two cases expect the same log: notes already silenced get no second set of note-offs.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosingTheOutput,
    ::testing::Values(ShutdownCase{"NotesSounding", true, false, std::string(kPlayed) + kSilenced},
                      ShutdownCase{"AlreadySilenced", true, true, std::string(kPlayed) + kSilenced},
                      ShutdownCase{"NothingPlayed", false, false, ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ClosingNoOutput, LeavesTheRunStateAsItWas) {
  testing::ScratchDir dir;
  Context ctx(dir / "FRETWISE.INI");
  ctx.Run.NotesSounding = true;
  std::unique_ptr<MidiOutput> none;

  CloseMidiOutput(ctx, none);

  EXPECT_EQ(ctx.Run.MidiOut, nullptr);
  EXPECT_TRUE(ctx.Run.NotesSounding);
}

}  // namespace
}  // namespace fretwise
