#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "core/context.h"
#include "gui/access/accessible_events.h"
#include "gui/app/command_ids.h"
#include "gui/finder/chord_find_window.h"
#include "gui/finder/finder_fixture.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/support/app_fixture.h"

namespace fretwise::gui {
namespace {

using testing::AccessibleEvents;
using testing::AppFixture;
using testing::FinderFixture;
using ::testing::Contains;
using ::testing::ElementsAre;

TEST(Announcements, ACalculateTellsThatTheViewAndItsTablesChanged) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  AccessibleEvents heard;
  f->Trigger(CM_CALCULATE);
  f->Settle();
  EXPECT_THAT(heard.NamesOf(QAccessible::DescriptionChanged), Contains(QStringLiteral("Fretboard view")));
  EXPECT_THAT(heard.NamesOf(QAccessible::DescriptionChanged), Contains(QStringLiteral("Shapes")));
  EXPECT_THAT(heard.NamesOf(QAccessible::TableModelChanged),
              ElementsAre(QStringLiteral("Root on string 6, E2, frets 7 to 10"),
                          QStringLiteral("Root on string 5, A2, frets 1 to 5"), ::testing::_));

  // Another chord: the tables are read afresh, with the new names.
  heard.Clear();
  f->Choose(ID_KEYCOMBO, QStringLiteral("D"));
  f->Trigger(CM_CALCULATE);
  f->Settle();
  const auto tables = heard.NamesOf(QAccessible::TableModelChanged);
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_THAT(tables[1].toStdString(), ::testing::StartsWith("Root on string 5, A2, frets "));
  EXPECT_NE(tables[0], QStringLiteral("Root on string 6, E2, frets 7 to 10"));
}

TEST(Announcements, ChoosingAShapeSelectsItsItem) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  f->Frame().resize(1200, 700);
  f->Trigger(CM_CALCULATE);
  f->Settle();
  ShapesPanel& panel = *f->Frame().Shapes().Panel();
  AccessibleEvents heard;
  QTest::mouseClick(panel.viewport(), Qt::LeftButton, Qt::NoModifier, panel.DiagramRect(1).center());
  f->Settle();
  const auto selected = heard.NamesOf(QAccessible::Selection);
  ASSERT_FALSE(selected.empty());
  EXPECT_EQ(selected.back(), QAccessible::queryAccessibleInterface(&panel)->child(1)->text(QAccessible::Name));
}

TEST(Announcements, AFinderResultIsAnAlert) {
  FinderFixture f;
  TChordFindWindow& finder = f.Open();
  AccessibleEvents heard;
  f.LeftClick(5, 3);
  f.LeftClick(4, 2);
  f.LeftClick(3, 0);
  EXPECT_THAT(heard.NamesOf(QAccessible::NameChanged), Contains(QStringLiteral("string 4 D3: fret 2, E, 3rd")));
  const auto alerts = heard.NamesOf(QAccessible::Alert);
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts.back(), finder.ResultLine()->text());
  EXPECT_THAT(alerts.back().toStdString(), ::testing::HasSubstr("(C"));
}

}  // namespace
}  // namespace fretwise::gui
