#include "core/settings/starter_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/tokens.h"
#include "core/settings/catalogue.h"
#include "settings_test_support.h"

namespace fretwise {
namespace {

using settings_test::ScratchDir;
using settings_test::ToolbarContext;
using ::testing::IsEmpty;

TEST(StarterCatalogue, LoadsEveryEntryWithoutRejection) {
  const ScratchDir dir;
  ToolbarContext t(dir.Write(StarterCatalogue()));
  t.ctx.Run.StrictMode = true;  // every starter chord has its root
  LoadChords(t.ctx.Profile, t.ctx.Lists.ChordCombo, t.ctx.Run.StrictMode, t.ctx.Errors);
  LoadTunings(t.ctx.Profile, t.ctx.Lists.TuningCombo, t.ctx.Errors);
  EXPECT_THAT(t.errors.Messages(), IsEmpty());
  EXPECT_EQ(t.chords.Count(), 53);
  EXPECT_EQ(t.tunings.Count(), 21);
}

TEST(StarterCatalogue, ChordsStartOnTheRootAndTuningsSpanFourToTwelveStrings) {
  const ScratchDir dir;
  ToolbarContext t(dir.Write(StarterCatalogue()));
  for (const std::string& name : t.ctx.Profile.KeyNames("Chords")) {
    const std::string definition = t.ctx.Profile.GetString("Chords", name, "", 128);
    const auto tokens = SplitTokens(definition);
    ASSERT_FALSE(tokens.empty()) << name;
    EXPECT_EQ(tokens.front(), "1") << name;
    EXPECT_LE(tokens.size(), 16u) << name;
  }
  // Both start outside the expected range of 4 to 12, so the first tuning replaces them.
  int fewest = 99;
  int most = 0;
  for (const std::string& name : t.ctx.Profile.KeyNames("Tunings")) {
    const std::string definition = t.ctx.Profile.GetString("Tunings", name, "", 128);
    const auto tokens = SplitTokens(definition);
    // A tuning gives its string count and then one note per string: "6 E2 A2 D3 G3 B3 E4" has 6 +
    // 1 = 7 tokens.
    const int strings = LeadingNumber(tokens.at(0));
    EXPECT_EQ(static_cast<int>(tokens.size()), strings + 1) << name << ": one note per string";
    fewest = std::min(fewest, strings);
    most = std::max(most, strings);
  }
  EXPECT_EQ(fewest, 4);
  EXPECT_EQ(most, 12);
  EXPECT_EQ(t.ctx.Profile.GetString("Tunings", "Standard", "", 128), "6 E2 A2 D3 G3 B3 E4");
}

}  // namespace
}  // namespace fretwise
