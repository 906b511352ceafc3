/*
 * Checks that AtomicFile replaces a file as a whole or leaves it as it was. A write goes to a
 * temporary file in the same folder, named after the target, the process id and a further part,
 * and takes the target's place on Commit. The tests plant files, links and pipes under such names
 * beforehand, then look at the folder after the write. PlannedTemporaryNames fixes the further
 * part, which makes a collision with a planted name certain.
 */
#include "core/files/atomic_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/files/temporary_names.h"
#include "support/ended_process.h"
#include "support/folder_entries.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise {
namespace {

namespace fs = std::filesystem;
using testing::EndedProcessId;
using testing::FolderEntries;
using testing::ReadText;
using testing::ScratchDir;
using testing::WriteText;
using ::testing::ElementsAre;

bool Replace(const fs::path& file, std::string_view bytes) {
  AtomicFile out(file);
  // Commit runs only if Write succeeded, so a failed write never takes the place of the old file.
  return out.Write(bytes) && out.Commit();
}

TEST(AtomicFile, AWriteRemovesTheTemporariesOfEndedProcessesAndNothingElse) {
  ScratchDir dir;
  // The id of a process that has already ended, so temporaries carrying it have no owner left.
  const std::string ended = std::to_string(EndedProcessId());
  const std::string self = std::to_string(::getpid());
  struct Case {
    std::string name;
    bool removed;
  };
  // A name is removed only if it has the leading dot, this target's name, the number of an ended
  // process and a last part of the accepted form. Names that miss one of these stay: no last part,
  // the ending notes, an x before the number, no leading dot, or another file's name.
  const Case cases[] = {
      {TemporaryFileName("data.ini", std::stoi(ended), "0123456789abcdef"), true},
      {".data.ini.tmp." + ended + ".17.3141592653", true},  // the form earlier versions left
      {".data.ini.tmp." + self + ".0123456789abcdef", false},  // this process runs
      {".data.ini.tmp.1.0123456789abcdef", false},  // runs, whether it may be signalled or not
      {".data.ini.tmp.0.0123456789abcdef", false},
      {".data.ini.tmp.-1.0123456789abcdef", false},
      {".data.ini.tmp." + ended, false},
      {".data.ini.tmp." + ended + ".notes", false},
      {".data.ini.tmp.x" + ended + ".0123456789abcdef", false},
      {"data.ini.tmp." + ended + ".0123456789abcdef", false},
      {".other.ini.tmp." + ended + ".0123456789abcdef", false},
  };
  WriteText(dir / "data.ini", "old");
  for (const Case& c : cases) WriteText(dir / c.name, "planted");
  // A leftover that is a link goes as a link: what it points at stays.
  WriteText(dir / "elsewhere", "keep");
  const std::string staleLink = TemporaryFileName("data.ini", std::stoi(ended), "fedcba9876543210");
  // The target is relative and so resolves within the link's own folder, to the file elsewhere
  // written above.
  fs::create_symlink("elsewhere", dir / staleLink);

  ASSERT_TRUE(Replace(dir / "data.ini", "new"));

  EXPECT_EQ(ReadText(dir / "data.ini"), "new");
  for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
  // Looks at the link itself. A plain exists() would follow it and report on the target, which is
  // still there.
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(dir / staleLink)));
  EXPECT_EQ(ReadText(dir / "elsewhere"), "keep");
}

TEST(AtomicFile, NeverOpensWhatIsPlantedAtItsTemporaryName) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& at, const fs::path& folder)> plant;
  };
  // Each entry puts something different at the name the write will try first. In the dangling case
  // victim does not exist, so opening the link for writing could create it.
  const Case cases[] = {
      {"link to a file", [](const fs::path& at, const fs::path& folder) {
         WriteText(folder / "victim", "victim");
         fs::create_symlink(folder / "victim", at);
       }},
      {"dangling link", [](const fs::path& at, const fs::path& folder) { fs::create_symlink(folder / "victim", at); }},
      {"file", [](const fs::path& at, const fs::path&) { WriteText(at, "planted"); }},
      {"pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    WriteText(dir / "data.ini", "old");
    // Uses this process's own id, so the planted entry counts as belonging to a running process
    // and is not cleared away as a leftover.
    const fs::path planted = dir / TemporaryFileName("data.ini", ::getpid(), "0000000000000001");
    c.plant(planted, dir.Path());
    // symlink_status does not follow links, so a link is recorded as a link even when its target
    // is missing.
    const auto before = fs::symlink_status(planted).type();
    const std::string victim = ReadText(dir / "victim");

    {
      // The first part leads to the planted name and the second to a free one, so the write has to
      // step past the collision and still succeed.
      PlannedTemporaryNames names({"0000000000000001", "0000000000000002"});
      ASSERT_TRUE(Replace(dir / "data.ini", "new")) << c.name;
    }

    EXPECT_EQ(ReadText(dir / "data.ini"), "new") << c.name;
    EXPECT_EQ(fs::symlink_status(planted).type(), before) << c.name;
    EXPECT_EQ(ReadText(dir / "victim"), victim) << c.name;
    // Only a regular file is read back. Opening a pipe that has no writer would block the test.
    if (before == fs::file_type::regular) {
      EXPECT_EQ(ReadText(planted), "planted") << c.name;
    }
    std::vector<std::string> expected = {"data.ini", planted.filename().string()};
    if (fs::exists(dir / "victim")) expected.push_back("victim");
    std::sort(expected.begin(), expected.end());
    // The full listing also shows that the temporary made with the second part is gone after the
    // commit.
    EXPECT_EQ(FolderEntries(dir.Path()), expected) << c.name;
  }
}

TEST(AtomicFile, AWriteThatCannotFinishLeavesTheOldFileAndNoTemporary) {
  ScratchDir dir;
  WriteText(dir / "data.ini", "old");
  {
    AtomicFile out(dir / "data.ini");
    ASSERT_TRUE(out.Write("half of the n"));
    // Two entries, the old file and the temporary, show that the unfinished bytes are already in
    // the folder but not in data.ini.
    EXPECT_EQ(FolderEntries(dir.Path()).size(), 2u);
  }  // never committed: a failure on the way
  EXPECT_EQ(ReadText(dir / "data.ini"), "old");
  // Leaving the block destroyed the uncommitted object, and its temporary went with it.
  EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("data.ini"));

  // Every name it may try is taken.
  std::vector<std::string> parts;
  // Plants 64 names with the parts 1000 to 1063, all under this running process's id, so the write
  // cannot free one by clearing leftovers.
  for (int i = 0; i < 64; ++i) {
    parts.push_back(std::to_string(1000 + i));
    WriteText(dir / TemporaryFileName("data.ini", ::getpid(), parts.back()), "planted");
  }
  PlannedTemporaryNames names(parts);
  AtomicFile out(dir / "data.ini");
  // The test accepts a failure from either step; what counts is that the pair does not succeed and
  // that Error then has a text.
  EXPECT_FALSE(out.Write("new") && out.Commit());
  EXPECT_NE(out.Error(), "");
  EXPECT_EQ(ReadText(dir / "data.ini"), "old");
  // The old file and the 64 planted ones make 65 entries: nothing was removed and nothing added.
  EXPECT_EQ(FolderEntries(dir.Path()).size(), 1u + parts.size());
}

}  // namespace
}  // namespace fretwise
