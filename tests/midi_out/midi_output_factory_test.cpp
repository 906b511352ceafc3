#include "midi_out/midi_output_factory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/settings/private_profile.h"
#include "midi_out_test_support.h"
#ifdef FRETWISE_HAVE_DEVICES
#include "midi_out/device_probe.h"
#include "midi_out/fluidsynth_output.h"
#include "midi_out/rtmidi_output.h"
#include "midi_out/soundfont_finder.h"
#endif

namespace fretwise {
namespace {

using testing::ReadText;
using testing::ScratchDir;

class MidiOutputFactory : public ::testing::Test {
 protected:
  // The variable belongs to the whole process, so it is cleared before and after each test to keep
  // one test's log out of the next.
  void SetUp() override { ::unsetenv("FRETWISE_MIDI_LOG"); }
  void TearDown() override { ::unsetenv("FRETWISE_MIDI_LOG"); }

  OpenedMidiOutput Open(const std::string& midiDevice) {
    testing::WriteText(dir_ / "FRETWISE.INI", "[Parameter]\nMidiDevice=" + midiDevice + "\n");
    return OpenMidiOutput(PrivateProfile(dir_ / "FRETWISE.INI"));
  }
  void LogTo(const std::filesystem::path& file) { ::setenv("FRETWISE_MIDI_LOG", file.c_str(), 1); }

  ScratchDir dir_;
};

TEST_F(MidiOutputFactory, NoneMeansNoOutput) {
  const OpenedMidiOutput opened = Open("none");

  EXPECT_EQ(opened.output, nullptr);
  EXPECT_EQ(opened.status, "MIDI: no output (MidiDevice is none)");
}

TEST_F(MidiOutputFactory, LogAloneIsTheOutputWhenNoDeviceOpens) {
  LogTo(dir_ / "midi.log");
  OpenedMidiOutput opened = Open("none");

  ASSERT_NE(opened.output, nullptr);
  EXPECT_EQ(opened.status, "MIDI: log " + (dir_ / "midi.log").string());
  opened.output->Send(0x000001C1);
  opened.output->Send(0x007F3C91);
  // Read while the output is still open, so each message must be in the file when Send returns.
  EXPECT_EQ(ReadText(dir_ / "midi.log"), "000001C1\n007F3C91\n");
}

// The window hands in where to say it; a full disk is told once.
TEST_F(MidiOutputFactory, ALogThatFillsUpIsToldOnce) {
  MidiOutputRequest request;
  request.midiDevice = "none";
  request.log = "/dev/full";
  std::vector<std::string> told;
  request.logFailure = [&told](const std::string& failure) { told.push_back(failure); };
  const OpenedMidiOutput opened = OpenMidiOutput(request);
  ASSERT_NE(opened.output, nullptr);
  for (int i = 0; i < 3; ++i) opened.output->Send(0x007F3C91);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("No space left on device"), std::string::npos) << told[0];
}

TEST_F(MidiOutputFactory, LogThatCannotBeWrittenIsNoOutput) {
  LogTo(dir_ / "no" / "such" / "midi.log");
  const OpenedMidiOutput opened = Open("none");

  EXPECT_EQ(opened.output, nullptr);
  EXPECT_EQ(opened.status, "MIDI: no output (MidiDevice is none; the log " + (dir_ / "no" / "such" / "midi.log").string() +
                               " cannot be written)");
}

#ifdef FRETWISE_HAVE_DEVICES

TEST(AlsaSequencer, MissingSequencerGivesNoPortsInsteadOfThrowing) {
  if (AlsaSequencerAvailable()) GTEST_SKIP() << "this machine has an ALSA sequencer";
  std::vector<MidiPort> ports;
  ::testing::internal::CaptureStderr();  // RtMidi prints the error it throws
  EXPECT_NO_THROW(ports = ListMidiPorts(MidiApi::Alsa));
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(ports.empty());
}

// What a machine without sound (CI) sees: every request ends in the log, or in
// no output, without an error.
TEST_F(MidiOutputFactory, WithoutDevicesEveryRequestFallsThrough) {
  if (AlsaSequencerAvailable() || JackServerRunning()) GTEST_SKIP() << "this machine has MIDI ports";
  if (const auto soundFont = FindSoundFont(""); soundFont && FluidSynthOutput::Open(*soundFont))
    GTEST_SKIP() << "this machine has sound";
  for (const char* midiDevice : {"", "synth", "USB Keys"}) {
    ::unsetenv("FRETWISE_MIDI_LOG");
    // With the reason in brackets.
    const std::string status = Open(midiDevice).status;
    EXPECT_TRUE(status.starts_with("MIDI: no output (") && status.ends_with(")")) << status;
    EXPECT_GT(status.size(), std::string("MIDI: no output ()").size()) << status;
    LogTo(dir_ / "midi.log");
    EXPECT_EQ(Open(midiDevice).status, "MIDI: log " + (dir_ / "midi.log").string()) << midiDevice;
  }
}

#endif

}  // namespace
}  // namespace fretwise
