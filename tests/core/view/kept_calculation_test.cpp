#include "core/view/kept_calculation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/context.h"
#include "core/platform/plain_selection_list.h"
#include "core/view/calculate.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise {
namespace {

using testing::ScratchDir;
using testing::WriteText;

constexpr const char* kMajor = "[Chords]\nmaj=1 3 5\n[Tunings]\nStandard=6 E2 A2 D3 G3 B3 E4\n";
constexpr const char* kMajorSeventh = "[Chords]\nmaj=1 3 5 7\n[Tunings]\nStandard=6 E2 A2 D3 G3 B3 E4\n";

// C maj on the standard tuning, from a settings file the test edits.
struct EditedFile {
  EditedFile() : ini(dir.Path() / "FRETWISE.INI"), ctx((WriteText(ini, kMajor), ini)) {
    ctx.Lists = {&keys, &chords, &frets, &rootStrings, &tunings};
    for (auto [list, text] : {std::pair{&keys, "C"}, {&chords, "maj"}, {&frets, "2"}, {&rootStrings, "6"},
                              {&tunings, "Standard"}}) {
      list->Append(text);
      list->Select(0);
    }
  }
  bool KeepCurrent() { return fretwise::KeepCurrent(ctx.Calculation, ctx.Profile, SearchSettingsOf(ctx)); }
  std::string Structure() const {
    return ctx.Calculation.Voicings ? std::string(ctx.Calculation.Voicings->StructureText) : "(none)";
  }

  ScratchDir dir;
  std::filesystem::path ini;
  Context ctx;
  PlainSelectionList keys, chords, frets, rootStrings, tunings;
};

TEST(KeptCalculation, APaintSearchesAgainOnlyWhenTheSettingsFileChanged) {
  EditedFile f;
  CalculateVoicings(f.ctx, false, true);
  ASSERT_TRUE(f.ctx.Calculation.Shapes);
  EXPECT_FALSE(f.KeepCurrent());
  EXPECT_FALSE(f.KeepCurrent());
  EXPECT_EQ(f.Structure(), "1 3 5");

  WriteText(f.ini, kMajorSeventh);
  EXPECT_TRUE(f.KeepCurrent());
  EXPECT_EQ(f.Structure(), "1 3 5 7");
  EXPECT_EQ(f.ctx.Calculation.Shapes->StructureText, "1 3 5 7");
  // The play list kept for the names follows; what sounds waits for a Calculate.
  EXPECT_EQ(f.ctx.Calculation.PlayList[3], 4 * 16 + 11);
  EXPECT_EQ(f.ctx.Run.PlayList[3], -1);
  EXPECT_FALSE(f.KeepCurrent());

  // A file gone reads as empty definitions: the blocks stay, empty.
  std::filesystem::remove(f.ini);
  EXPECT_TRUE(f.KeepCurrent());
  EXPECT_EQ(f.Structure(), "");
  EXPECT_FALSE(f.KeepCurrent());
}

TEST(KeptCalculation, NothingIsLookedAtOrSearchedBeforeACalculate) {
  EditedFile f;
  EXPECT_FALSE(f.KeepCurrent());
  Recalculate(f.ctx.Calculation, f.ctx.Profile, SearchSettingsOf(f.ctx));
  EXPECT_FALSE(f.ctx.Calculation.Voicings);
  EXPECT_FALSE(f.ctx.Calculation.Document);
}

TEST(KeptCalculation, SearchingAgainTakesTheSettingsOfNowForTheSameSelection) {
  EditedFile f;
  CalculateVoicings(f.ctx, false, true);
  f.ctx.Calculation.MarkedShape = {-1, 3, 2, 0, 1, 0};
  // Chosen in the toolbar, not calculated.
  f.keys.Clear();
  f.keys.Append("D");
  f.keys.Select(0);
  f.ctx.Run.StrictMode = true;
  f.ctx.Settings.Capo = 2;
  Recalculate(f.ctx.Calculation, f.ctx.Profile, SearchSettingsOf(f.ctx));

  const KeptCalculation& kept = f.ctx.Calculation;
  ASSERT_TRUE(kept.Voicings && kept.Shapes);
  EXPECT_TRUE(kept.Strict);
  EXPECT_EQ(kept.Voicings->KeyText, "C");
  EXPECT_EQ(kept.Voicings->Fretboard.Capo(), 2);
  EXPECT_EQ(kept.Shapes->Fretboard.Capo(), 2);
  EXPECT_EQ(kept.MarkedShape, (std::vector<int>{-1, 3, 2, 0, 1, 0}));
}

}  // namespace
}  // namespace fretwise
