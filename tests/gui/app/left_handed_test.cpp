// View > Left-handed: the check mark, the settings file and the next start,
// and the view repainted mirrored.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <string>

#include "core/context.h"
#include "gui/app/command_ids.h"
#include "gui/support/app_fixture.h"

namespace fretwise::gui::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The leftmost column of the view that shows the colour; none when it does not show.
std::optional<int> FirstColumnOf(const QImage& image, QColor colour) {
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixelColor(x, y) == colour) return x;
    }
  }
  return std::nullopt;
}

TEST(GuiLeftHanded, ViewLeftHandedMirrorsTheViewAndIsThereAtTheNextStart) {
  const QColor strings(0, 0, 255);
  std::string saved;
  {
    auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
    f->Start();
    // A file without the key: right-handed, as before.
    EXPECT_FALSE(f->Action(CM_LEFTHANDED).isChecked());
    EXPECT_EQ(f->Ctx().Settings.LeftHanded, 0);
    f->Trigger(CM_CALCULATE);
    f->Settle();
    const QImage plain = f->Client().viewport()->grab().toImage();
    const std::optional<int> nut = FirstColumnOf(plain, strings);
    ASSERT_TRUE(nut.has_value());

    f->Trigger(CM_LEFTHANDED);
    f->Settle();
    EXPECT_TRUE(f->Action(CM_LEFTHANDED).isChecked());
    EXPECT_EQ(f->Ctx().Settings.LeftHanded, 1);
    EXPECT_THAT(f->IniBytes(), HasSubstr("LeftHanded=1"));
    // The strings now run from the margin where the labels stood to the nut on the right.
    const QImage mirrored = f->Client().viewport()->grab().toImage();
    const std::optional<int> stringsEnd = FirstColumnOf(mirrored, strings);
    ASSERT_TRUE(stringsEnd.has_value());
    EXPECT_LT(*stringsEnd, *nut);
    EXPECT_NEAR(*stringsEnd, 20, 2);

    f->Trigger(CM_LEFTHANDED);
    f->Settle();
    EXPECT_FALSE(f->Action(CM_LEFTHANDED).isChecked());
    EXPECT_THAT(f->IniBytes(), HasSubstr("LeftHanded=0"));
    EXPECT_EQ(f->Client().viewport()->grab().toImage(), plain);

    f->Trigger(CM_LEFTHANDED);
    saved = f->IniBytes();
  }
  EXPECT_THAT(saved, HasSubstr("LeftHanded=1"));
  EXPECT_THAT(saved, Not(HasSubstr("LeftHanded=0")));

  AppFixture next(saved);
  next.Start();
  EXPECT_TRUE(next.Action(CM_LEFTHANDED).isChecked());
  EXPECT_EQ(next.Ctx().Settings.LeftHanded, 1);
}

}  // namespace
}  // namespace fretwise::gui::testing
