#include "core/files/file_change_watch.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise {
namespace {

namespace fs = std::filesystem;
using testing::WriteText;

class WatchedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "conf");
    WriteText(File(), "[P]\nA=1\n");
    ASSERT_FALSE(watch_.Quiet());  // the first answer sets the watch
    if (!watch_.Active()) GTEST_SKIP() << "no inotify on the temp folder's file system";
    ASSERT_TRUE(watch_.Quiet());
  }
  fs::path File() const { return dir_ / "conf" / "FRETWISE.INI"; }

  testing::ScratchDir dir_;
  FileChangeWatch watch_{dir_ / "conf" / "FRETWISE.INI"};
};

// Others' files in the folders on the way are no reason to look at ours.
TEST_F(WatchedFile, ChangesBesideTheFileAreNoChange) {
  WriteText(dir_ / "conf" / "notes.txt", "x");
  fs::rename(dir_ / "conf" / "notes.txt", dir_ / "conf" / "notes.old");
  fs::create_directory(dir_ / "elsewhere");
  fs::last_write_time(dir_ / "elsewhere", fs::file_time_type::clock::now());
  fs::remove(dir_ / "conf" / "notes.old");
  EXPECT_TRUE(watch_.Quiet());
  EXPECT_TRUE(watch_.Active());
}

// Bytes that stay the same with new times or permissions still read
// differently to a cache keyed on them, or to another user.
TEST_F(WatchedFile, ANewTimeOrModeOfTheFileIsAChange) {
  fs::last_write_time(File(), fs::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_FALSE(watch_.Quiet());
  EXPECT_TRUE(watch_.Quiet());
  fs::permissions(File(), fs::perms::owner_read);
  EXPECT_FALSE(watch_.Quiet());
  EXPECT_TRUE(watch_.Quiet());
  fs::permissions(dir_ / "conf", fs::perms::owner_read, fs::perm_options::replace);  // unsearchable
  EXPECT_FALSE(watch_.Quiet());
  fs::permissions(dir_ / "conf", fs::perms::owner_all);
}

// The exit code of fn run in a child process (fn ends it with _Exit).
template <class Fn>
int InChild(Fn fn) {
  const pid_t child = ::fork();
  if (child == 0) fn();
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr int kCannotMount = 3;

// Something mounted on a folder on the way hides what was there. Needs a
// mount namespace of its own (root, or a user namespace).
TEST_F(WatchedFile, AMountOnTheWayIsAChange) {
  const int code = InChild([&] {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      std::_Exit(kCannotMount);
    }
    FileChangeWatch watch(File());
    const bool armed = !watch.Quiet() && watch.Quiet();
    if (::mount("none", (dir_ / "conf").c_str(), "tmpfs", 0, nullptr) != 0) std::_Exit(kCannotMount);
    std::_Exit(armed && !watch.Quiet() ? 0 : 1);
  });
  if (code == kCannotMount) GTEST_SKIP() << "no mount namespace here";
  EXPECT_EQ(code, 0);
}

// A child that asks its copy of the watch must not take the parent's events.
TEST_F(WatchedFile, AChildProcessLeavesTheParentsEventsAlone) {
  WriteText(File(), "[P]\nA=2\n");
  const int code = InChild([&] {
    const bool quiet = watch_.Quiet();  // the child starts over: no answer yet
    WriteText(dir_ / "conf" / "FRETWISE.INI", "[P]\nA=3\n");
    std::_Exit(!quiet && !watch_.Quiet() ? 0 : 1);
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(watch_.Quiet());
  EXPECT_TRUE(watch_.Quiet());
}

// A relative path goes from the working folder, ".." included.
TEST_F(WatchedFile, ARelativePathIsFollowedFromTheWorkingFolder) {
  fs::create_directory(dir_ / "work");
  const int code = InChild([&] {
    if (::chdir((dir_ / "work").c_str()) != 0) std::_Exit(2);
    FileChangeWatch watch("../conf/FRETWISE.INI");
    if (watch.Quiet() || !watch.Quiet()) std::_Exit(3);
    fs::rename(dir_ / "conf", dir_ / "old-conf");
    fs::create_directory(dir_ / "conf");
    if (watch.Quiet() || !watch.Quiet()) std::_Exit(4);
    WriteText(dir_ / "conf" / "FRETWISE.INI", "[P]\n");
    std::_Exit(watch.Quiet() ? 5 : 0);
  });
  EXPECT_EQ(code, 0);
}

// Where the kernel may not hear of every change, or the watch cannot be set,
// every question is answered "changed": the caller looks each time.
TEST(FileChangeWatchFallback, AFileSystemThatMayNotReportIsNeverQuiet) {
  FileChangeWatch watch("/proc/version");
  EXPECT_FALSE(watch.Quiet());
  EXPECT_FALSE(watch.Quiet());
  EXPECT_FALSE(watch.Active());
}

TEST(FileChangeWatchFallback, WithoutADescriptorToSpareItIsNeverQuiet) {
  const testing::ScratchDir dir;
  WriteText(dir / "FRETWISE.INI", "[P]\n");
  const int code = InChild([&] {
    // Every descriptor number up to the limit taken: inotify cannot open.
    const rlimit few{64, 64};
    ::setrlimit(RLIMIT_NOFILE, &few);
    while (::dup(0) >= 0) {
    }
    FileChangeWatch watch(dir / "FRETWISE.INI");
    const bool quiet = watch.Quiet() || watch.Quiet();
    std::_Exit(quiet || watch.Active() ? 1 : 0);
  });
  EXPECT_EQ(code, 0);
}

TEST(FileChangeWatchFallback, TurnedOffByTheEnvironmentItIsNeverQuiet) {
  const testing::ScratchDir dir;
  WriteText(dir / "FRETWISE.INI", "[P]\n");
  ::setenv("FRETWISE_FILE_WATCH", "0", 1);
  FileChangeWatch watch(dir / "FRETWISE.INI");
  ::unsetenv("FRETWISE_FILE_WATCH");
  EXPECT_FALSE(watch.Quiet());
  EXPECT_FALSE(watch.Quiet());
}

}  // namespace
}  // namespace fretwise
