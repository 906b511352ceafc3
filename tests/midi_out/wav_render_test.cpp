/*
 * Renders timed MIDI messages through a real soundfont into a WAV file, reads the file back and
 * measures the sound: pitch strengths, loudness over stretches of time, and length. The fixture
 * finds the soundfont and skips the tests where there is none or the device backends are not built
 * in. The last test covers requests that must be refused without touching an existing file.
 */
#include "midi_out/wav_render.h"

#include <gtest/gtest.h>

#include "midi_out/soundfont_finder.h"
#include "midi_out_test_support.h"
#include "support/folder_entries.h"

namespace fretwise {
namespace {

using testing::KeyHertz;
using testing::ReadWav;
using testing::ScratchDir;
using testing::ToneMagnitude;
using testing::WavSound;

// Defaults (channel 1, patch 1, velocity 127) and the play list C4 E4 G4.
const std::vector<TimedMessage> kChord = {{0, 0x000001C1}, {0, 0x007F3C91}, {0, 0x007F4091}, {0, 0x007F4391}};

class WavRender : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef FRETWISE_HAVE_DEVICES
    GTEST_SKIP() << "built without the device backends";
#endif
    const auto found = FindSoundFont("");
    if (!found) GTEST_SKIP() << "no General MIDI soundfont in " << kSoundFontFolder;
    soundFont_ = *found;
  }

  // A failure is recorded but does not stop the test: the caller then gets an empty WavSound and
  // its own checks run on that.
  WavSound Render(const std::vector<TimedMessage>& messages, double seconds) {
    const auto file = dir_ / "out.wav";
    const std::string error = RenderToWav(soundFont_, messages, seconds, file);
    EXPECT_EQ(error, "");
    auto sound = ReadWav(file);
    EXPECT_TRUE(sound.has_value());
    return sound.value_or(WavSound{});
  }

  ScratchDir dir_;
  std::filesystem::path soundFont_;
};

TEST_F(WavRender, ChordSoundsItsThreePitchesAndNoNeighbours) {
  const WavSound sound = Render(kChord, 1.5);

  EXPECT_EQ(sound.sampleRate, kWavSampleRate);
  EXPECT_EQ(sound.channels, 2);
  EXPECT_EQ(sound.frames, static_cast<std::size_t>(1.5 * kWavSampleRate));
  double loudestNeighbour = 0;
  for (int key : {61, 63, 65, 66, 68})  // C#4 D#4 F4 F#4 G#4
    loudestNeighbour = std::max(loudestNeighbour, ToneMagnitude(sound, KeyHertz(key), 0.1, 0.7));
  // With a zero here the comparison below would ask for no more than any sound at all, as ten
  // times zero is zero.
  ASSERT_GT(loudestNeighbour, 0.0);
  for (int key : {60, 64, 67})
    EXPECT_GT(ToneMagnitude(sound, KeyHertz(key), 0.1, 0.7), 10 * loudestNeighbour) << "key " << key;
}

// Threads the synth's load leaves behind would spin on idle processors.
TEST_F(WavRender, LeavesNoThreadsBehind) {
  // Linux lists one entry here for each thread of the process, so equal counts before and after
  // mean that both renders ended theirs.
  const std::size_t threads = testing::FolderEntries("/proc/self/task").size();
  Render(kChord, 0.5);
  Render(kChord, 0.5);
  EXPECT_EQ(testing::FolderEntries("/proc/self/task").size(), threads);
}

TEST_F(WavRender, EmptyPlayListIsSilent) {
  // The patch change alone, with no note: the file must still have its full length, one second of
  // frames.
  const WavSound sound = Render({{0, 0x000001C1}}, 1.0);

  EXPECT_EQ(sound.frames, static_cast<std::size_t>(kWavSampleRate));
  EXPECT_EQ(testing::Peak(sound), 0.0);
}

TEST_F(WavRender, NotesSoundFromTheirTimeUntilSilenced) {
  // C4 from 0.5 s, silenced at 1.0 s.
  const WavSound sound = Render({{0, 0x000001C1}, {1.0, 0x00003C91}, {0.5, 0x007F3C91}}, 3.0);

  const double before = testing::Rms(sound, 0.0, 0.5);
  const double sounding = testing::Rms(sound, 0.55, 0.95);
  // Starts 1.5 s after the note is silenced, to leave its release time to fade. The messages above
  // are out of time order on purpose: the render must go by their times, not their places in the
  // list.
  const double after = testing::Rms(sound, 2.5, 3.0);
  EXPECT_EQ(before, 0.0);
  EXPECT_GT(sounding, 0.001);
  EXPECT_LT(after, sounding / 100);
}

// Each case breaks one thing and must return an error text. NotASoundFont uses the old WAV file as
// both soundfont and target.
TEST_F(WavRender, RefusesWhatItCannotDoAndKeepsTheOldFile) {
  const auto file = dir_ / "keep.wav";
  testing::WriteText(file, "old");
  struct Case {
    const char* name;
    std::filesystem::path soundFont;
    double seconds;
    std::filesystem::path wav;
  };
  const Case cases[] = {
      {"MissingSoundFont", dir_ / "gone.sf2", 1, file},
      {"NotASoundFont", file, 1, file},
      {"NegativeLength", soundFont_, -1, file},
      {"TooLong", soundFont_, kLongestWavSeconds + 1, file},
      {"NoSuchFolder", soundFont_, 1, dir_ / "no" / "such.wav"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(RenderToWav(c.soundFont, kChord, c.seconds, c.wav), "") << c.name;
    EXPECT_EQ(testing::ReadText(file), "old") << c.name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "no"));
  // The folder may hold just the old file, so a temporary left by any of the refusals shows up
  // here.
  EXPECT_EQ(testing::FolderEntries(dir_.Path()), std::vector<std::string>{"keep.wav"})
      << "a temporary file was left behind";
}

}  // namespace
}  // namespace fretwise
