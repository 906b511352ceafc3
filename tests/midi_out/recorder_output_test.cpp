#include "midi_out/recorder_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "midi_out_test_support.h"

namespace fretwise {
namespace {

using testing::ReadText;
using testing::ScratchDir;

// Stands in for the device: it keeps the messages in order, and its name is the one the recorder
// is expected to report as its own.
class Collecting : public MidiOutput {
 public:
  void Send(std::uint32_t message) override { sent.push_back(message); }
  std::string Name() const override { return "port 14:0"; }
  std::vector<std::uint32_t> sent;
};

TEST(RecorderOutput, WritesEachMessageAsEightUpperCaseHexDigitsAndPassesItOn) {
  ScratchDir dir;
  Collecting device;
  {
    RecorderOutput recorder(dir / "midi.log", &device);
    ASSERT_TRUE(recorder.Good());
    EXPECT_EQ(recorder.Name(), "port 14:0");
    recorder.Send(0x000001C1u);
    recorder.Send(0x007F3C91u);
    // Each line is in the file as soon as it is sent.
    EXPECT_EQ(ReadText(dir / "midi.log"), "000001C1\n007F3C91\n");
    // The two extremes of 32 bits: the top bit must not upset the hex form, and zero must still be
    // padded to eight digits.
    recorder.Send(0xFFFFFFFFu);
    recorder.Send(0u);
  }
  EXPECT_EQ(ReadText(dir / "midi.log"), "000001C1\n007F3C91\nFFFFFFFF\n00000000\n");
  EXPECT_EQ(device.sent, (std::vector<std::uint32_t>{0x000001C1u, 0x007F3C91u, 0xFFFFFFFFu, 0u}));
}

// /dev/full refuses every write as a full disk does.
TEST(RecorderOutput, AFullDiskIsToldOnceAndTheMessagesStillGoOn) {
  Collecting device;
  std::vector<std::string> told;
  RecorderOutput recorder("/dev/full", &device, RecorderOutput::Mode::Fresh,
                          [&told](const std::string& failure) { told.push_back(failure); });
  ASSERT_TRUE(recorder.Good());
  EXPECT_EQ(recorder.Failure(), "");
  for (std::uint32_t message : {0x000001C1u, 0x007F3C91u, 0x00003C91u}) recorder.Send(message);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("cannot write MIDI log /dev/full: No space left on device"), std::string::npos) << told[0];
  EXPECT_EQ(recorder.Failure(), told[0]);
  EXPECT_EQ(recorder.Finish(), told[0]);
  EXPECT_EQ(device.sent.size(), 3u);
}

TEST(RecorderOutput, StartsTheLogAfreshOrAppendsToIt) {
  ScratchDir dir;
  testing::WriteText(dir / "fresh.log", "old line\n");
  testing::WriteText(dir / "kept.log", "old line\n");
  RecorderOutput fresh(dir / "fresh.log");
  // Without a mode, as for fresh above, the old contents are dropped.
  RecorderOutput kept(dir / "kept.log", nullptr, RecorderOutput::Mode::Append);
  fresh.Send(0x00003C91u);
  kept.Send(0x00003C91u);
  EXPECT_EQ(ReadText(dir / "fresh.log"), "00003C91\n");
  EXPECT_EQ(ReadText(dir / "kept.log"), "old line\n00003C91\n");
}

TEST(RecorderOutput, StartsTheLogWhereThePathLeads) {
  ScratchDir dir;
  testing::WriteText(dir / "real.log", "old line\n");
  // The target is relative, so it resolves from the link's own folder. The log has to be emptied
  // in place: replacing the file at the path would turn the link, or /dev/null, into a regular
  // file.
  std::filesystem::create_symlink("real.log", dir / "link.log");
  {
    RecorderOutput throughLink(dir / "link.log");
    RecorderOutput device("/dev/null");
    ASSERT_TRUE(throughLink.Good());
    ASSERT_TRUE(device.Good());
    throughLink.Send(0x00003C91u);
    device.Send(0x00003C91u);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.log"));
  EXPECT_EQ(ReadText(dir / "real.log"), "00003C91\n");
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST(RecorderOutput, AnUnwritableLogStillForwards) {
  ScratchDir dir;
  Collecting device;
  // The parent folder does not exist and must not be created; the device still gets its message.
  RecorderOutput recorder(dir / "missing" / "midi.log", &device);
  EXPECT_FALSE(recorder.Good());
  recorder.Send(0x007F4391u);
  EXPECT_EQ(device.sent, (std::vector<std::uint32_t>{0x007F4391u}));
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
}  // namespace fretwise
