#include "core/settings/tuning_watch.h"

#include <gtest/gtest.h>

#include "core/settings/catalogue.h"
#include "settings_test_support.h"

namespace fretwise {
namespace {

using settings_test::ScratchDir;
using settings_test::ToolbarContext;

TEST(TuningWatch, RebuildsTheRootStringsOnlyWhenTheTuningNameChanges) {
  ScratchDir dir;
  ToolbarContext t(dir.Write("[Tunings]\nStandard=6 E2 A2 D3 G3 B3 E4\nBass=4 E1 A1 D2 G2\n"));
  LoadTunings(t.ctx.Profile, t.ctx.Lists.TuningCombo, t.ctx.Errors);
  const struct {
    const char* selected;  // nullptr: no selection
    const char* lastBefore;
    bool rebuilt;
    int rootStrings;  // entries afterwards
  } steps[] = {
      {nullptr, "", false, 0},
      {"Bass", "", true, 4},
      {"Bass", "Bass", false, 4},
      // As after a rescan of a file where the name's case was edited.
      {"Bass", "BASS", true, 4},
      {"Standard", "Bass", true, 6},
      {nullptr, "Standard", true, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.selected ? step.selected : "none");
    t.tunings.Select(step.selected ? FindByPrefix(t.tunings, step.selected) : -1);
    std::string last = step.lastBefore;
    const int closesBefore = t.rootStrings.DropDownCloses();
    FollowSelectedTuning(t.ctx.Profile, t.ctx.Lists, last);
    EXPECT_EQ(t.rootStrings.DropDownCloses() > closesBefore, step.rebuilt);
    EXPECT_EQ(t.rootStrings.Count(), step.rootStrings);
    EXPECT_EQ(last, step.selected ? step.selected : "");
  }
}

}  // namespace
}  // namespace fretwise
