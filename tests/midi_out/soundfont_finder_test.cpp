#include "midi_out/soundfont_finder.h"

#include <gtest/gtest.h>

#include "core/settings/private_profile.h"
#include "midi_out_test_support.h"

namespace fretwise {
namespace {

using testing::ScratchDir;
using testing::WriteText;

struct SearchCase {
  const char* name;
  std::vector<std::string> files;  // made in the folder; "name->target" makes a link
  std::string configured;          // relative to the folder; "" = not configured
  std::string expected;            // "" = none found
};

class SoundFontSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SoundFontSearch, TakesTheFirstExistingFileInOrder) {
  const SearchCase& c = GetParam();
  ScratchDir dir;
  for (const std::string& file : c.files) {
    // "default-GM.sf2->TimGM6mb.sf2" splits into the link's name before the arrow and its target
    // after it. The target need not exist, which is how the dangling link is made.
    const auto arrow = file.find("->");
    if (arrow == std::string::npos) {
      WriteText(dir / file, "sf2");
    } else {
      std::filesystem::create_symlink(dir / file.substr(arrow + 2), dir / file.substr(0, arrow));
    }
  }
  // Present in every case, so that one row can configure a path that exists but is a folder.
  std::filesystem::create_directories(dir / "folder.sf2");
  // An empty setting must stay empty: joined to dir it would name the folder itself.
  const std::string configured = c.configured.empty() ? "" : (dir / c.configured).string();

  const auto found = FindSoundFont(configured, dir.Path());

  if (c.expected.empty()) {
    // The streamed part is evaluated only when the check fails, so an empty result is not
    // dereferenced.
    EXPECT_FALSE(found.has_value()) << *found;
  } else {
    ASSERT_TRUE(found.has_value());
    // For a link the result is the link's own path, not its target's.
    EXPECT_EQ(*found, dir / c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundFontSearch,
    ::testing::Values(
        SearchCase{"ConfiguredFileFirst", {"mine.sf2", "default-GM.sf2", "TimGM6mb.sf2"}, "mine.sf2", "mine.sf2"},
        SearchCase{"MissingConfiguredFileFallsBack", {"default-GM.sf2", "TimGM6mb.sf2"}, "gone.sf2",
                   "default-GM.sf2"},
        SearchCase{"ConfiguredFolderIsNoSoundFont", {"TimGM6mb.sf2"}, "folder.sf2", "TimGM6mb.sf2"},
        SearchCase{"DistributionDefaultBeforePackages", {"FluidR3_GM.sf2", "TimGM6mb.sf2", "default-GM.sf2"}, "",
                   "default-GM.sf2"},
        SearchCase{"TimGM6mbBeforeFluidR3", {"FluidR3_GM.sf2", "TimGM6mb.sf2"}, "", "TimGM6mb.sf2"},
        SearchCase{"FluidR3Last", {"FluidR3_GM.sf2"}, "", "FluidR3_GM.sf2"},
        SearchCase{"DefaultAsLinkIsFollowed", {"TimGM6mb.sf2", "default-GM.sf2->TimGM6mb.sf2"}, "",
                   "default-GM.sf2"},
        SearchCase{"DanglingLinkIsSkipped", {"default-GM.sf2->gone.sf2", "FluidR3_GM.sf2"}, "", "FluidR3_GM.sf2"},
        SearchCase{"NothingThere", {"other.sf2"}, "", ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SoundFontSetting, ComesFromTheParameterSection) {
  ScratchDir dir;
  WriteText(dir / "piano.sf2", "sf2");
  WriteText(dir / "FRETWISE.INI", "[Parameter]\nSoundFont = " + (dir / "piano.sf2").string() + "\n");

  const auto found = FindSoundFont(PrivateProfile(dir / "FRETWISE.INI"));

  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, dir / "piano.sf2");
}

}  // namespace
}  // namespace fretwise
