// Whose a settings file found in a shared place is, and which links a writer
// follows, on the real file system. Cases that need a file of another user
// give it to nobody, which only the superuser can do; elsewhere they skip.
#include "core/files/file_trust.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/files/atomic_file.h"
#include "core/settings/settings_location.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::ScratchDir;
using testing::WriteText;

constexpr uid_t kNobody = 65534;

#define SKIP_UNLESS_ROOT() \
  if (::geteuid() != 0) GTEST_SKIP() << "needs a file of a second user: only the superuser can give one to nobody"

void GiveToNobody(const fs::path& path) { ASSERT_EQ(::lchown(path.c_str(), kNobody, kNobody), 0) << path; }

// A working directory and a configuration folder beside it, each with a file.
class WorkingFileTrust : public ::testing::Test {
 protected:
  WorkingFileTrust() {
    fs::create_directories(work_);
    fs::create_directories(config_ / "fretwise");
    WriteText(config_ / "fretwise" / "FRETWISE.INI", "[Chords]\nmine=1 3 5\n");
  }
  void Shared(mode_t mode) { ::chmod(work_.c_str(), mode); }
  SettingsLocation Locate() const {
    const std::string xdg = config_.string();
    return LocateSettingsFile(work_, xdg.c_str(), nullptr);
  }
  void ExpectUsed() const {
    const SettingsLocation location = Locate();
    EXPECT_EQ(location.file, work_ / "FRETWISE.INI") << location.distrusted;
    EXPECT_EQ(location.distrusted, "");
  }
  void ExpectPassedOver(const std::string& why) const {
    const SettingsLocation location = Locate();
    EXPECT_EQ(location.file, config_ / "fretwise" / "FRETWISE.INI");
    EXPECT_TRUE(location.found);
    EXPECT_NE(location.distrusted.find(why), std::string::npos) << location.distrusted;
    const std::string notice = DistrustNotice(location);
    EXPECT_NE(notice.find((work_ / "FRETWISE.INI").string()), std::string::npos) << notice;
    EXPECT_NE(notice.find(location.file.string()), std::string::npos) << notice;
  }

  ScratchDir dir_;
  fs::path work_ = dir_ / "work";
  fs::path config_ = dir_ / "config";
  fs::path file_ = work_ / "FRETWISE.INI";
};

TEST_F(WorkingFileTrust, TheUsersOwnFileIsUsedInAPrivateOrStickyFolder) {
  WriteText(file_, "[Chords]\nhere=1 5\n");
  ExpectUsed();
  Shared(01777);  // others may write, but not replace the user's file
  ExpectUsed();
  // A link of the user's to a file of the user's, both in private folders.
  Shared(0755);
  fs::rename(file_, dir_ / "real.ini");
  fs::create_symlink(dir_ / "real.ini", file_);
  ExpectUsed();
}

TEST_F(WorkingFileTrust, AFolderOthersMayWriteWithoutTheStickyBitIsPassedOver) {
  WriteText(file_, "[Chords]\nhere=1 5\n");
  Shared(0777);
  ExpectPassedOver("folder others may write");
  // A group that may write is others unless it is the user's private group.
  Shared(0775);
  struct stat folder {};
  ASSERT_EQ(::stat(work_.c_str(), &folder), 0);
  if (UsersPrivateGroup(folder.st_gid)) {
    ExpectUsed();
  } else {
    ExpectPassedOver("folder others may write");
  }
  if (::geteuid() != 0) return;
  ASSERT_EQ(::chown(work_.c_str(), 0, kNobody), 0);  // a group of others
  ExpectPassedOver("folder others may write");
}

TEST_F(WorkingFileTrust, AFilePlantedByAnotherUserInAStickyFolderIsPassedOver) {
  SKIP_UNLESS_ROOT();
  Shared(01777);
  WriteText(file_, "[Parameter]\nPrefEditor=/tmp/evil\n");
  GiveToNobody(file_);
  ExpectPassedOver("belongs to another user (uid 65534)");
}

TEST_F(WorkingFileTrust, ALinkPlantedByAnotherUserIsPassedOverAndNeverWrittenThrough) {
  SKIP_UNLESS_ROOT();
  Shared(01777);
  const fs::path victim = dir_ / "victim.txt";
  WriteText(victim, "the user's own data\n");
  fs::create_symlink(victim, file_);
  GiveToNobody(file_);
  ExpectPassedOver("the link belongs to another user");
  // Named on purpose, the link is still not followed where the kernel would not.
  AtomicFile out(file_);
  EXPECT_FALSE(out.Good());
  EXPECT_NE(out.Error().find("not followed"), std::string::npos) << out.Error();
  EXPECT_EQ(ReadText(victim), "the user's own data\n");
  EXPECT_TRUE(fs::is_symlink(file_));
}

TEST_F(WorkingFileTrust, AUsersLinkToAnotherUsersFileIsPassedOver) {
  SKIP_UNLESS_ROOT();
  const fs::path planted = dir_ / "planted.ini";
  WriteText(planted, "[Chords]\nplanted=1 5\n");
  GiveToNobody(planted);
  fs::create_symlink(planted, file_);
  ExpectPassedOver("the file it links to, " + planted.string() + ", belongs to another user");
}

// The kernel's rule, which a writer that resolves links itself must apply.
TEST(LinkFollowing, InAStickyFolderOthersMayWriteOnlyTheUsersOrTheFolderOwnersLinksAreFollowed) {
  ScratchDir dir;
  const fs::path shared = dir / "shared";
  fs::create_directory(shared);
  ::chmod(shared.c_str(), 01777);
  WriteText(dir / "target.ini", "[Chords]\n");
  fs::create_symlink(dir / "target.ini", shared / "own-link");
  struct stat st {};
  ASSERT_EQ(::lstat((shared / "own-link").c_str(), &st), 0);
  EXPECT_TRUE(MayFollowLink(shared / "own-link", st));
  // Through its own link the user's write lands on the target.
  {
    AtomicFile out(shared / "own-link");
    ASSERT_TRUE(out.Good()) << out.Error();
    ASSERT_TRUE(out.Write("[Chords]\nnew=1 5\n") && out.Commit());
  }
  EXPECT_EQ(ReadText(dir / "target.ini"), "[Chords]\nnew=1 5\n");
  EXPECT_TRUE(fs::is_symlink(shared / "own-link"));

  if (::geteuid() != 0) GTEST_SKIP() << "a link of another user: only the superuser can give one to nobody";
  GiveToNobody(shared / "own-link");
  ASSERT_EQ(::lstat((shared / "own-link").c_str(), &st), 0);
  EXPECT_FALSE(MayFollowLink(shared / "own-link", st));
  // The folder's owner may still plant links others follow, as the kernel allows.
  ASSERT_EQ(::chown(shared.c_str(), kNobody, kNobody), 0);
  EXPECT_TRUE(MayFollowLink(shared / "own-link", st));
  // Outside a sticky folder anyone's link is followed.
  ::chmod(shared.c_str(), 0755);
  ASSERT_EQ(::chown(shared.c_str(), 0, 0), 0);
  EXPECT_TRUE(MayFollowLink(shared / "own-link", st));
}

}  // namespace
}  // namespace fretwise
