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

// Something mounted on a folder on the way hides what was there. Needs a
// mount namespace of its own (so root, or a user namespace), else skipped.
[[noreturn]] void MountOver(const fs::path& file, const fs::path& folder) {
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    std::_Exit(3);
  }
  FileChangeWatch watch(file);
  watch.Quiet();
  if (!watch.Quiet()) std::_Exit(4);
  if (::mount("none", folder.c_str(), "tmpfs", 0, nullptr) != 0) std::_Exit(3);
  std::_Exit(watch.Quiet() ? 1 : 0);
}

bool ChangedOrNoNamespace(int status) {
  return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3);
}

TEST_F(WatchedFile, AMountOnTheWayIsAChange) {
  EXPECT_EXIT(MountOver(File(), dir_ / "conf"), ChangedOrNoNamespace, "");
}

// Where the kernel may not hear of every change, or the watch cannot be set,
// every question is answered "changed": the caller looks each time.
TEST(FileChangeWatchFallback, AFileSystemThatMayNotReportIsNeverQuiet) {
  FileChangeWatch watch("/proc/version");
  EXPECT_FALSE(watch.Quiet());
  EXPECT_FALSE(watch.Quiet());
  EXPECT_FALSE(watch.Active());
}

[[noreturn]] void WatchWithoutDescriptors(const fs::path& file) {
  // Every descriptor number up to the limit taken: inotify cannot open.
  const rlimit few{64, 64};
  ::setrlimit(RLIMIT_NOFILE, &few);
  while (::dup(0) >= 0) {
  }
  FileChangeWatch watch(file);
  const bool quiet = watch.Quiet() || watch.Quiet();
  std::_Exit(quiet || watch.Active() ? 1 : 0);
}

TEST(FileChangeWatchFallback, WithoutADescriptorToSpareItIsNeverQuiet) {
  const testing::ScratchDir dir;
  WriteText(dir / "FRETWISE.INI", "[P]\n");
  EXPECT_EXIT(WatchWithoutDescriptors(dir / "FRETWISE.INI"), ::testing::ExitedWithCode(0), "");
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
