#include "midi_out/wav_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "core/files/temporary_names.h"
#include "midi_out_test_support.h"
#include "support/ended_process.h"
#include "support/folder_entries.h"

namespace fretwise {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::WriteText;

// What a killed write left beside the file, and a link planted at the name
// the writer tries next to make it write elsewhere: the leftovers go, the
// link is never followed, the WAV file is written whole.
TEST(WavFile, ClearsStaleTemporariesAndNeverFollowsAPlantedLink) {
  testing::ScratchDir dir;
  const fs::path wav = dir / "play.wav";
  WriteText(wav, "old");
  const pid_t ended = testing::EndedProcessId();
  const std::vector<std::string> stale = {TemporaryFileName("play.wav", ended, "0123456789abcdef"),
                                          TemporaryFileName("play.wav", ended, "fedcba9876543210")};
  for (const std::string& name : stale) WriteText(dir / name, "half a WAV file");
  WriteText(dir / "precious", "the user's own file");
  const std::string next = TemporaryFileName("play.wav", ::getpid(), "00000000000000a1");
  fs::create_symlink(dir / "precious", dir / next);

  const std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768, 0};
  {
    PlannedTemporaryNames names({"00000000000000a1", "00000000000000a2"});
    ASSERT_EQ(WriteWavFile(wav, 8000, 2, samples), "");
  }

  const auto sound = testing::ReadWav(wav);
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->channels, 2);
  EXPECT_EQ(sound->frames, 3u);
  EXPECT_EQ(sound->left, (std::vector<double>{0, -1000 / 32768.0, -1}));  // the first of each pair
  EXPECT_EQ(ReadText(dir / "precious"), "the user's own file");
  EXPECT_TRUE(fs::is_symlink(dir / next));
  const std::vector<std::string> left = {next, "play.wav", "precious"};
  EXPECT_EQ(testing::FolderEntries(dir.Path()), left);
}

}  // namespace
}  // namespace fretwise
