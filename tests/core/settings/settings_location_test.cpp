/*
 * Checks where the settings file is looked up and how a profile without a file behaves. Each
 * lookup case builds a scratch tree with a working, an XDG and a home folder, puts the file in
 * some of them and hands the folders to LocateSettingsFile as arguments, so the real environment
 * is not what is tested. The location that comes back is compared with the expected path and then
 * given to SettingsSearchText. The last test reads a profile made from text and shows that neither
 * a write through it nor a file on disk changes what it returns.
 */
#include "core/settings/settings_location.h"

#include <gtest/gtest.h>

#include "core/settings/private_profile.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;
using testing::WriteText;

enum class Put { None, Working, Config, Both };
enum class Xdg { Set, Unset, Empty, Relative };

struct LocationCase {
  const char* name;
  Put put;
  Xdg xdg;
  bool homeKnown;
  const char* expected;  // "working", "config" or "home-config": the file chosen
  bool found;
};

class SettingsLookup : public ::testing::TestWithParam<LocationCase> {};

TEST_P(SettingsLookup, ChoosesTheWorkingDirectoryThenTheConfigurationFolder) {
  const LocationCase& c = GetParam();
  ScratchDir dir;
  const fs::path working = dir / "work";
  const fs::path xdg = dir / "xdg";
  const fs::path home = dir / "home";
  for (const fs::path& folder : {working, xdg / "fretwise", home / ".config" / "fretwise"}) {
    fs::create_directories(folder);
  }
  // Only Xdg::Set uses the xdg folder; unset, empty and relative values fall back to home/.config.
  // For RelativeIsIgnored the file is thus written to home/.config/fretwise/FRETWISE.INI.
  const fs::path configFile = (c.xdg == Xdg::Set ? xdg : home / ".config") / "fretwise" / "FRETWISE.INI";
  if (c.put == Put::Working || c.put == Put::Both) WriteText(working / "FRETWISE.INI", "[Chords]\n");
  if (c.put == Put::Config || c.put == Put::Both) WriteText(configFile, "[Chords]\n");

  // This string and homeText must outlive the call, which gets pointers into them. Unset is passed
  // as a null pointer, Empty as a pointer to "".
  const std::string xdgText = c.xdg == Xdg::Set ? xdg.string() : c.xdg == Xdg::Relative ? "relative/config" : "";
  const std::string homeText = home.string();
  const SettingsLocation location = LocateSettingsFile(working, c.xdg == Xdg::Unset ? nullptr : xdgText.c_str(),
                                                       c.homeKnown ? homeText.c_str() : nullptr);

  const std::string expected = c.expected;
  const fs::path want = expected == "working" ? working / "FRETWISE.INI" : configFile;
  EXPECT_EQ(location.file, want);
  EXPECT_EQ(location.found, c.found);
  EXPECT_EQ(location.workingFile, working / "FRETWISE.INI");
  // The help line names every place looked at, in order.
  const std::string search = SettingsSearchText(location);
  EXPECT_EQ(search.find(location.workingFile.string()), 0u) << search;
  // An empty path would be found in any text, so the check would prove nothing for it.
  if (!location.configFile.empty()) {
    EXPECT_NE(search.find(location.configFile.string()), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Core, SettingsLookup,
    ::testing::Values(LocationCase{"WorkingWins", Put::Both, Xdg::Set, true, "working", true},
                      LocationCase{"ConfigFolder", Put::Config, Xdg::Set, true, "config", true},
                      LocationCase{"NeitherGivesTheConfigFile", Put::None, Xdg::Set, true, "config", false},
                      LocationCase{"UnsetUsesHome", Put::Config, Xdg::Unset, true, "config", true},
                      LocationCase{"EmptyUsesHome", Put::None, Xdg::Empty, true, "config", false},
                      LocationCase{"RelativeIsIgnored", Put::Config, Xdg::Relative, true, "config", true},
                      LocationCase{"NoHomeStaysInTheWorkingDirectory", Put::None, Xdg::Unset, false, "working",
                                   false}),
    [](const ::testing::TestParamInfo<LocationCase>& param) { return std::string(param.param.name); });

TEST(SettingsLookup, ABrokenLinkInTheWorkingDirectoryIsStillTheUsersFile) {
  ScratchDir dir;
  // gone.ini is never made, so following the link finds nothing; found can only be true if the
  // name itself counts.
  fs::create_symlink(dir / "gone.ini", dir / "FRETWISE.INI");
  const std::string xdg = (dir / "xdg").string();
  const SettingsLocation location = LocateSettingsFile(dir.Path(), xdg.c_str(), nullptr);
  EXPECT_EQ(location.file, dir / "FRETWISE.INI");
  EXPECT_TRUE(location.found);
}

TEST(ProfileInMemory, ReadsItsTextAndRefusesEveryWrite) {
  ScratchDir dir;
  const fs::path file = dir / "FRETWISE.INI";
  PrivateProfile profile = PrivateProfile::FromText(file, "[Chords]\nmaj=1 3 5\n[Parameter]\nMidiTime=3\n");
  EXPECT_TRUE(profile.InMemory());
  // Section and key names match in any letter case, while KeyNames below gives back the spelling
  // used in the text.
  EXPECT_EQ(profile.GetString("chords", "MAJ", "", 80), "1 3 5");
  EXPECT_EQ(profile.GetInt("Parameter", "MidiTime", 0), 3);
  EXPECT_EQ(profile.KeyNames("Chords"), std::vector<std::string>{"maj"});
  EXPECT_FALSE(profile.WriteString("Parameter", "LastKey", "E"));
  EXPECT_EQ(profile.GetString("Parameter", "LastKey", "none", 80), "none");
  // A file that appears where it would be is not read either.
  WriteText(file, "[Chords]\nother=1 5\n");
  EXPECT_EQ(profile.KeyNames("Chords"), std::vector<std::string>{"maj"});
  // The same path opened from disk is not in memory; only the way the profile was made decides
  // that.
  EXPECT_FALSE(PrivateProfile(file).InMemory());
}

}  // namespace
}  // namespace fretwise
