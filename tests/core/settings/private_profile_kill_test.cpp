#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>

#include "core/settings/private_profile.h"
#include "support/folder_entries.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise {
namespace {

namespace fs = std::filesystem;
using testing::FolderEntries;
using testing::ReadText;
using ::testing::ElementsAre;

// Large enough that a file caught half written would show.
const std::string kPadding(16 * 1024, 'x');

std::string FileWith(const std::string& value) { return "[P]\nA=" + value + "\nB=" + kPadding + "\n"; }

// One of the texts a write of A can leave: every byte of it.
bool Whole(const std::string& text) {
  const std::string head = "[P]\nA=";
  const std::string tail = "\nB=" + kPadding + "\n";
  if (text.size() <= head.size() + tail.size() || !text.starts_with(head) || !text.ends_with(tail)) return false;
  const std::string value = text.substr(head.size(), text.size() - head.size() - tail.size());
  return value.find_first_not_of("0123456789") == std::string::npos;
}

// A folder in memory where there is one: flushing to disk there costs
// nothing, so hundreds of rounds stay fast; what is renamed when is the same.
fs::path QuickFolder() {
  std::error_code error;
  if (fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

// A child writes the settings file over and over and is killed at a random
// moment, hundreds of times: each kill leaves the old file or the new one,
// and the next write leaves nothing beside it.
TEST(SettingsWriteKilled, LeavesTheOldFileOrTheNewOneAndTheNextWriteClearsUp) {
  testing::ScratchDir dir(QuickFolder());
  const fs::path ini = dir / "FRETWISE.INI";
  testing::WriteText(ini, FileWith("0"));
  // Kill moments spread over about two writes, however long one takes here.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(PrivateProfile(ini).WriteString("P", "A", "0"));
  const auto oneWrite = std::chrono::steady_clock::now() - start;
  std::mt19937 random(20261222);
  std::uniform_int_distribution<std::chrono::steady_clock::rep> delay(0, 2 * oneWrite.count());
  int killedWithATemporary = 0;

  for (int round = 0; round < 300; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      PrivateProfile profile(ini);
      for (int n = 1; n < 100000; ++n) {
        profile.WriteString("P", "A", std::to_string(n));
        if (n == 1) [[maybe_unused]] const auto sent = ::write(ready[1], "!", 1);
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    char signal = 0;
    [[maybe_unused]] const auto got = ::read(ready[0], &signal, 1);  // the first write is done
    ::close(ready[0]);
    // A moment within the next writes, not a wait for anything.
    const auto moment = std::chrono::steady_clock::now() + std::chrono::steady_clock::duration(delay(random));
    while (std::chrono::steady_clock::now() < moment) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    const std::string text = ReadText(ini);
    ASSERT_TRUE(Whole(text)) << "round " << round << ": " << text.size() << " bytes";
    if (FolderEntries(dir.Path()).size() > 1) ++killedWithATemporary;
  }

  ASSERT_TRUE(PrivateProfile(ini).WriteString("P", "A", "1"));
  EXPECT_EQ(ReadText(ini), FileWith("1"));
  EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("FRETWISE.INI"));
  // Without kills inside a write the test would show nothing.
  EXPECT_GT(killedWithATemporary, 0);
}

}  // namespace
}  // namespace fretwise
