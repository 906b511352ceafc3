/*
 * Runs the command line player as a separate process and judges it by what it leaves behind: exit
 * code, error text, WAV file and MIDI log. Each test writes a small settings file into its scratch
 * directory before the first run, because Play points --ini at that file. The MIDI log is the
 * reference for the sound, since the keys it names must stand out in the spectrum of the WAV. The
 * failing runs must end with exit code 2 and a single line of error text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "midi_out/soundfont_finder.h"
#include "midi_out_test_support.h"
#include "support/run_program.h"

namespace fretwise {
namespace {

using testing::KeyHertz;
using testing::ToneMagnitude;
using CliRun = testing::ProgramRun;

class CliPlayWav : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef FRETWISE_HAVE_DEVICES
    GTEST_SKIP() << "built without the device backends";
#endif
    if (!FindSoundFont("")) GTEST_SKIP() << "no General MIDI soundfont in " << kSoundFontFolder;
  }

  void WriteIni(int midiTime) {
    testing::WriteText(dir_ / "FRETWISE.INI", "[Parameter]\nMidiTime=" + std::to_string(midiTime) +
                                                  "\n[Chords]\nmaj = 1 3 5\n[Tunings]\n"
                                                  "Standard = 6 E2 A2 D3 G3 B3 E4\n");
  }

  // The program and --ini go before the play command and the options after it; another program
  // path runs the same play with a copy of the executable.
  CliRun Play(const std::vector<std::string>& options, const std::string& program = FRETWISE_CLI) {
    std::vector<std::string> argv = testing::Words("play --key C --chord maj --tuning Standard --fd 2 --rs 1");
    argv.insert(argv.begin(), {program, "--ini", (dir_ / "FRETWISE.INI").string()});
    argv.insert(argv.end(), options.begin(), options.end());
    return testing::RunProgram(argv);
  }

  // Keys of the note-ons in a MIDI log.
  static std::set<int> SoundedKeys(const std::string& log) {
    std::set<int> keys;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
      // A log line is one message in hex with the status in the low byte: 007F3C91 is status 91,
      // key 3C (60), velocity 7F. The status mask drops the channel, and a note-on with velocity 0
      // is left out because it means note off.
      const auto message = std::stoul(line, nullptr, 16);
      if ((message & 0xF0) == 0x90 && ((message >> 16) & 0x7F) != 0) keys.insert(static_cast<int>((message >> 8) & 0x7F));
    }
    return keys;
  }

  testing::ScratchDir dir_;
};

TEST_F(CliPlayWav, HoldsThePitchesThePlaySends) {
  WriteIni(1);
  const CliRun run = Play({"--wav", (dir_ / "play.wav").string(), "--midi-log", (dir_ / "play.log").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const std::set<int> keys = SoundedKeys(testing::ReadText(dir_ / "play.log"));
  ASSERT_FALSE(keys.empty());
  const auto sound = testing::ReadWav(dir_ / "play.wav");
  ASSERT_TRUE(sound.has_value());
  double loudestNeighbour = 0;
  // Neighbours that are played themselves are passed over. The key above the highest one never is,
  // so there is always something to compare with. Over 0.6 s the Hann window blurs a tone by about
  // 3.3 Hz to each side, less than the 4.6 Hz between E2 and the key below it.
  for (int key : keys)
    for (int neighbour : {key - 1, key + 1})
      if (!keys.contains(neighbour))
        loudestNeighbour = std::max(loudestNeighbour, ToneMagnitude(*sound, KeyHertz(neighbour), 0.1, 0.7));
  for (int key : keys)
    EXPECT_GT(ToneMagnitude(*sound, KeyHertz(key), 0.1, 0.7), 10 * loudestNeighbour) << "key " << key;
}

TEST_F(CliPlayWav, LastsMidiTimeSecondsAndAtLeastOne) {
  struct Case {
    int midiTime;
    double seconds;
  };
  // A MidiTime of 0 must still give a full second of sound.
  for (const Case c : {Case{1, 1.0}, Case{0, 1.0}}) {
    WriteIni(c.midiTime);
    const CliRun run = Play({"--wav", (dir_ / "play.wav").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto sound = testing::ReadWav(dir_ / "play.wav");
    ASSERT_TRUE(sound.has_value());
    const double seconds = static_cast<double>(sound->frames) / sound->sampleRate;
    EXPECT_GE(seconds, c.seconds) << "MidiTime " << c.midiTime;
    EXPECT_LT(seconds, c.seconds + 0.25) << "MidiTime " << c.midiTime;
  }
}

TEST_F(CliPlayWav, UnwritableFileIsAnErrorNamingIt) {
  WriteIni(0);
  // The parent folders do not exist, so the file cannot be created.
  const std::string wav = (dir_ / "no" / "such" / "play.wav").string();
  const CliRun run = Play({"--wav", wav});

  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find(wav), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// A copy of the program without its sound module: the commands that need no
// device still run, a play that needs one says in one line what is missing.
TEST_F(CliPlayWav, WithoutItsSoundModuleOnlyTheDevicePlaysFail) {
  WriteIni(0);
  const std::filesystem::path program = dir_ / "bin" / "fretwise-cli";
  std::filesystem::create_directories(program.parent_path());
  // Only the executable is copied, so libfretwise-devices.so does not lie beside it.
  std::filesystem::copy_file(FRETWISE_CLI, program);
  const std::string ini = (dir_ / "FRETWISE.INI").string();

  const CliRun voicings = testing::RunProgram(
      {program.string(), "--ini", ini, "voicings", "--key", "C", "--chord", "maj", "--tuning", "Standard", "--fd", "2", "--rs", "1"});
  EXPECT_EQ(voicings.exitCode, 0) << voicings.err;
  const CliRun logged = Play({"--midi-log", (dir_ / "play.log").string()}, program.string());
  EXPECT_EQ(logged.exitCode, 0) << logged.err;

  for (const std::vector<std::string>& options : {std::vector<std::string>{"--wav", (dir_ / "play.wav").string()},
                                                  std::vector<std::string>{}}) {
    const CliRun run = Play(options, program.string());
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("libfretwise-devices.so"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  // The failed --wav run must not leave a file behind.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "play.wav"));
}

}  // namespace
}  // namespace fretwise
