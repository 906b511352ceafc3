// Edits from outside between two reads of a long-running profile, each seen
// by the next read: once with the change watch answering for the file, once
// with it turned off (FRETWISE_FILE_WATCH=0), where every read looks.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "core/settings/private_profile.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise {
namespace {

namespace fs = std::filesystem;
using testing::WriteText;

// The fallback passed to the reads here. It differs from each value the edits write, so a missing
// file or key cannot pass for a stored value.
constexpr const char* kDefault = "<default>";

// The length of the value sets the file size: "1" and "2" both give 8 bytes, "22" gives 9 and
// "333" gives 10. The edits use this to change the size or to keep it.
std::string Ini(std::string_view value) { return "[P]\nA=" + std::string(value) + "\n"; }

// root/a/conf/FRETWISE.INI, a file; root/link.ini -> store/real.ini; root/linked -> store.
enum class Through { Folders, FileLink, FolderLink, MissingFolder };

fs::path ProfilePath(const fs::path& root, Through through) {
  switch (through) {
    case Through::Folders: return root / "a" / "conf" / "FRETWISE.INI";
    case Through::FileLink: return root / "link.ini";
    case Through::FolderLink: return root / "linked" / "real.ini";
    case Through::MissingFolder: return root / "later" / "FRETWISE.INI";
  }
  return {};
}

// Needs an empty root, since creating a link fails where the name is taken. Both links hold
// relative targets, resolved from root, so they follow a new folder named store without being
// touched. Nothing is made at root/later, which MissingFolder relies on.
void Lay(const fs::path& root) {
  fs::create_directories(root / "a" / "conf");
  WriteText(root / "a" / "conf" / "FRETWISE.INI", Ini("1"));
  fs::create_directory(root / "store");
  WriteText(root / "store" / "real.ini", Ini("1"));
  fs::create_symlink(fs::path("store") / "real.ini", root / "link.ini");
  fs::create_directory_symlink("store", root / "linked");
}

// The text is complete before it takes the name, so the path leads to the old file or the new one,
// never to half a file. The temporary name sits in the same folder to keep the rename within one
// file system.
void ReplaceByRename(const fs::path& file, std::string_view text) {
  const fs::path fresh = file.parent_path() / ".fresh";
  WriteText(fresh, text);
  fs::rename(fresh, file);
}

// A symlink cannot be created over an existing name, so the new one is made beside it and renamed
// into place. The rename replaces the link itself and leaves its old target alone. A relative
// target is resolved from the link's folder.
void RelinkByRename(const fs::path& link, const fs::path& target) {
  const fs::path fresh = link.parent_path() / ".fresh-link";
  fs::create_symlink(target, fresh);
  fs::rename(fresh, link);
}

struct Edit {
  const char* name;
  Through through;
  std::function<void(const fs::path& root)> make;
  const char* after;
  bool statSeesIt = true;  // size, time and identity alone cannot tell
};

const Edit kEdits[] = {
    {"rewritten in place", Through::Folders,
     [](const fs::path& r) { WriteText(r / "a/conf/FRETWISE.INI", Ini("22")); }, "22"},
    {"rewritten keeping size and time", Through::Folders,
     [](const fs::path& r) {
       // The time is taken before the write and put back after it, and "2" keeps the 8 bytes, so
       // the same file shows the same size and time with different content.
       const fs::path file = r / "a/conf/FRETWISE.INI";
       const auto time = fs::last_write_time(file);
       WriteText(file, Ini("2"));
       fs::last_write_time(file, time);
     },
     "2", false},
    {"written through another hard link", Through::Folders,
     [](const fs::path& r) {
       // The write goes through a name in root, so a watch on the folder a/conf alone would get no
       // event from inotify.
       fs::create_hard_link(r / "a/conf/FRETWISE.INI", r / "other-name.ini");
       WriteText(r / "other-name.ini", Ini("22"));
     },
     "22"},
    {"replaced by rename", Through::Folders,
     [](const fs::path& r) { ReplaceByRename(r / "a/conf/FRETWISE.INI", Ini("2")); }, "2"},
    {"removed", Through::Folders, [](const fs::path& r) { fs::remove(r / "a/conf/FRETWISE.INI"); },
     kDefault},
    {"removed and made again", Through::Folders,
     [](const fs::path& r) {
       fs::remove(r / "a/conf/FRETWISE.INI");
       WriteText(r / "a/conf/FRETWISE.INI", Ini("2"));
     },
     "2"},
    {"its folder renamed away", Through::Folders,
     [](const fs::path& r) { fs::rename(r / "a/conf", r / "a/gone"); }, kDefault},
    {"its folder replaced", Through::Folders,
     [](const fs::path& r) {
       // The old file lives on under a/old with the value 1, so a profile still holding to the
       // folder it first found would go on reading 1.
       fs::rename(r / "a/conf", r / "a/old");
       fs::create_directory(r / "a/conf");
       WriteText(r / "a/conf/FRETWISE.INI", Ini("2"));
     },
     "2"},
    {"an ancestor folder replaced", Through::Folders,
     [](const fs::path& r) {
       fs::rename(r / "a", r / "old-a");
       fs::create_directories(r / "a/conf");
       WriteText(r / "a/conf/FRETWISE.INI", Ini("2"));
     },
     "2"},
    {"an ancestor folder replaced by a link", Through::Folders,
     [](const fs::path& r) {
       fs::rename(r / "a", r / "old-a");
       fs::create_directories(r / "b/conf");
       WriteText(r / "b/conf/FRETWISE.INI", Ini("2"));
       fs::create_directory_symlink("b", r / "a");
     },
     "2"},
    {"the link's target rewritten", Through::FileLink,
     [](const fs::path& r) { WriteText(r / "store/real.ini", Ini("22")); }, "22"},
    {"the link's target replaced by rename", Through::FileLink,
     [](const fs::path& r) { ReplaceByRename(r / "store/real.ini", Ini("2")); }, "2"},
    {"the link pointed elsewhere", Through::FileLink,
     [](const fs::path& r) {
       WriteText(r / "store/other.ini", Ini("2"));
       RelinkByRename(r / "link.ini", fs::path("store") / "other.ini");
     },
     "2"},
    {"the target's folder replaced", Through::FileLink,
     [](const fs::path& r) {
       // link.ini is not touched; its stored target store/real.ini now resolves through the new
       // folder.
       fs::rename(r / "store", r / "old-store");
       fs::create_directory(r / "store");
       WriteText(r / "store/real.ini", Ini("2"));
     },
     "2"},
    {"the linked folder's file replaced", Through::FolderLink,
     [](const fs::path& r) { ReplaceByRename(r / "store/real.ini", Ini("2")); }, "2"},
    {"the folder link pointed elsewhere", Through::FolderLink,
     [](const fs::path& r) {
       fs::create_directory(r / "store2");
       WriteText(r / "store2/real.ini", Ini("2"));
       RelinkByRename(r / "linked", "store2");
     },
     "2"},
    {"its missing folder made, with the file", Through::MissingFolder,
     [](const fs::path& r) {
       fs::create_directory(r / "later");
       WriteText(r / "later/FRETWISE.INI", Ini("2"));
     },
     "2"},
};

// The parameter says whether the watch is allowed. The environment is set in the constructor,
// ahead of the profiles the test bodies make, and cleared in the destructor so that the setting
// does not leak into later tests.
class EditedFromOutside : public ::testing::TestWithParam<bool> {
 protected:
  EditedFromOutside() {
    if (GetParam()) {
      ::unsetenv("FRETWISE_FILE_WATCH");
    } else {
      ::setenv("FRETWISE_FILE_WATCH", "0", 1);
    }
  }
  ~EditedFromOutside() override { ::unsetenv("FRETWISE_FILE_WATCH"); }

  bool Watched() const { return GetParam(); }

  // Reads as a long run does until the watch (if any) answers.
  void Settle(const PrivateProfile& profile, const char* expected) {
    // The watch is set up beside the reads; reads take it over once it is.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // With the watch off this is exactly 32 reads. With it on there are at least 32, then more
    // until Watching() turns true or 30 seconds pass, and the value must be right at each of them.
    for (int i = 0; i < 32 || (Watched() && !profile.Watching() && std::chrono::steady_clock::now() < giveUp); ++i) {
      ASSERT_EQ(profile.GetString("P", "A", kDefault, 128), expected);
    }
    ASSERT_EQ(profile.Watching(), Watched()) << "no inotify on the temp folder's file system?";
  }
};

TEST_P(EditedFromOutside, EachEditIsSeenByTheNextReadAndSoIsTheOneAfterIt) {
  for (const Edit& edit : kEdits) {
    // Without the watch a read has nothing to tell this edit by, so it is tried only in the
    // watched run.
    if (!edit.statSeesIt && !Watched()) continue;
    SCOPED_TRACE(edit.name);
    const testing::ScratchDir dir;
    Lay(dir.Path());
    const fs::path path = ProfilePath(dir.Path(), edit.through);
    PrivateProfile profile(path);
    // An empty duration lifts the wait that otherwise keeps the watch out of a profile's first
    // second.
    profile.SetWatchDelay({});
    Settle(profile, edit.through == Through::MissingFolder ? kDefault : "1");

    edit.make(dir.Path());
    EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), edit.after);
    // The watch now stands on whatever the path leads to.
    Settle(profile, edit.after);
    // Needed where the edit took the folder away, as with a/conf renamed to a/gone; where the
    // folder exists it does nothing.
    fs::create_directories(path.parent_path());
    // At 10 bytes the size differs from the earlier contents, so the run without a watch can
    // notice it too.
    WriteText(path, Ini("333"));
    EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), "333");
  }
}

TEST_P(EditedFromOutside, OwnWritesShowAndSoDoesAnEditRightAfterThem) {
  const testing::ScratchDir dir;
  Lay(dir.Path());
  const fs::path path = ProfilePath(dir.Path(), Through::FileLink);
  PrivateProfile profile(path);
  profile.SetWatchDelay({});
  Settle(profile, "1");
  // The profile is opened through link.ini and the later edit goes to store/real.ini, so this
  // write must leave the link leading there for the last read to see "3".
  ASSERT_TRUE(profile.WriteString("P", "A", "2"));
  EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), "2");
  Settle(profile, "2");
  WriteText(dir / "store" / "real.ini", Ini("3"));  // same size, likely the same clock tick
  EXPECT_EQ(profile.GetString("P", "A", kDefault, 128), "3");
}

TEST(ChangeWatch, IsNotSetUpInAProfilesFirstSecond) {
  ::unsetenv("FRETWISE_FILE_WATCH");
  const testing::ScratchDir dir;
  Lay(dir.Path());
  // No SetWatchDelay here, so the default delay applies. The 200 reads go well past the 32 that
  // Settle starts with.
  const PrivateProfile profile(ProfilePath(dir.Path(), Through::Folders));
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 200; ++i) ASSERT_EQ(profile.GetString("P", "A", kDefault, 128), "1");
  // Only a machine too slow for 200 reads in a second could see a watch here.
  if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(900)) {
    EXPECT_FALSE(profile.Watching());
  }
}

TEST_P(EditedFromOutside, AChildForkedWhileTheWatchIsSetUpReadsAndClosesItsProfile) {
  const testing::ScratchDir dir;
  Lay(dir.Path());
  const fs::path path = ProfilePath(dir.Path(), Through::Folders);
  // Held in an optional so that the child can close it with reset(); _exit runs no destructors.
  std::optional<PrivateProfile> profile(std::in_place, path);
  profile->SetWatchDelay({});
  // Enough reads to start setting the watch up, not to wait for it.
  for (int i = 0; i < 17; ++i) ASSERT_EQ(profile->GetString("P", "A", kDefault, 128), "1");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child reports through its exit status alone, 0 for a right read and 1 for a wrong one, and
  // leaves by _exit so that it does not run on into the rest of the test program.
  if (child == 0) {
    // The setting-up thread does not exist here; nothing may wait for it.
    const bool read = profile->GetString("P", "A", kDefault, 128) == "1";
    profile.reset();
    ::_exit(read ? 0 : 1);
  }
  int status = 0;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  pid_t done = 0;
  // WNOHANG makes waitpid return 0 while the child runs, so a hang ends after 30 seconds with done
  // still 0 instead of blocking the test run.
  while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::yield();
  }
  if (done == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  EXPECT_EQ(done, child) << "the child hung closing its profile";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

INSTANTIATE_TEST_SUITE_P(Watch, EditedFromOutside, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Watched" : "LookedAtEachRead"; });

}  // namespace
}  // namespace fretwise
