#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include "core/context.h"
#include "gui/app/command_ids.h"
#include "gui/finder/chord_find_window.h"
#include "gui/finder/finder_fixture.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/support/app_fixture.h"

namespace fretwise::gui {
namespace {

using testing::AppFixture;
using testing::FinderFixture;

QString Name(QAccessibleInterface* iface) { return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>"); }

TEST(AccessibleView, IsATablePerBlockWhoseCellsNameTheChordTones) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&f->Client());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->text(QAccessible::Name), QStringLiteral("Fretboard view"));
  EXPECT_EQ(view->childCount(), 0);  // nothing calculated yet

  f->Trigger(CM_CALCULATE);
  f->Settle();
  EXPECT_THAT(view->text(QAccessible::Description).toStdString(),
              ::testing::StartsWith("* Fretboard view for: C maj\nInterval structure: 1 3 5\n"));
  ASSERT_EQ(view->childCount(), 3);  // root strings 6, 5 and 4
  const struct {
    int block;
    const char* name;
  } blocks[] = {{0, "Root on string 6, E2, frets 7 to 10"}, {1, "Root on string 5, A2, frets 1 to 5"}};
  for (const auto& b : blocks) {
    QAccessibleInterface* table = view->child(b.block);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(Name(table).toStdString(), b.name);
    EXPECT_EQ(table->parent(), view);
    EXPECT_EQ(view->indexOfChild(table), b.block);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 6);
    EXPECT_EQ(table->tableInterface()->columnCount(), 12);
  }

  QAccessibleTableInterface* a = view->child(1)->tableInterface();
  EXPECT_EQ(a->rowDescription(4), QStringLiteral("string 5 A2"));
  EXPECT_EQ(a->columnDescription(0), QStringLiteral("open"));
  EXPECT_EQ(a->columnDescription(3), QStringLiteral("fret 3"));
  const struct {
    int string;
    int fret;
    const char* name;
  } cells[] = {
      {5, 3, "string 5 A2, fret 3: C, root"},     {4, 2, "string 4 D3, fret 2: E, 3rd"},
      {3, 5, "string 3 G3, fret 5: C, root"},     {2, 1, "string 2 B3, fret 1: C, root"},
      {1, 3, "string 1 E4, fret 3: G, 5th"},      {5, 2, "string 5 A2, fret 2: no chord tone"},
  };
  for (const auto& c : cells) {
    QAccessibleInterface* cell = a->cellAt(c.string - 1, c.fret);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(Name(cell).toStdString(), c.name);
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.string - 1);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.fret);
    EXPECT_EQ(cell->parent(), view->child(1));
    // The same object each time it is asked for.
    EXPECT_EQ(a->cellAt(c.string - 1, c.fret), cell);
  }

  // Every tone the view draws is a cell that names it, in every block.
  int tones = 0;
  for (int b = 0; b < view->childCount(); ++b) {
    QAccessibleInterface* table = view->child(b);
    for (int i = 0; i < table->childCount(); ++i) {
      tones += Name(table->child(i)).endsWith(QStringLiteral("no chord tone")) ? 0 : 1;
    }
  }
  EXPECT_GT(tones, 3 * 6);
}

TEST(AccessibleShapes, IsAListOfTheShapesWithNotesIntervalsAndFingers) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  ShapesPanel& panel = *f->Frame().Shapes().Panel();
  f->Trigger(CM_CALCULATE);
  f->Settle();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&panel);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(Name(list), QStringLiteral("Shapes"));
  EXPECT_EQ(list->text(QAccessible::Description), QStringLiteral("Shapes of C maj on Standard"));
  ASSERT_EQ(list->childCount(), static_cast<int>(panel.Result()->Shapes.size()));
  QAccessibleInterface* first = list->child(0);
  EXPECT_EQ(first->role(), QAccessible::ListItem);
  EXPECT_EQ(Name(first), QStringLiteral("x32010: C E G C E, 1 3 5 1 3, fingers 3 2 1"));
  EXPECT_TRUE(first->state().selected);
  EXPECT_FALSE(list->child(1)->state().selected);
  EXPECT_EQ(list->indexOfChild(list->child(1)), 1);
}

TEST(AccessibleFinder, SaysEachStringsPickAndTheChordFound) {
  FinderFixture f;
  TChordFindWindow& finder = f.Open();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&finder);
  ASSERT_NE(window, nullptr);
  // The three text lines, then strings 1..6.
  ASSERT_EQ(window->childCount(), 3 + 6);
  EXPECT_EQ(Name(window->child(3 + 4)), QStringLiteral("string 5 A2: no pick"));

  f.LeftClick(5, 3);
  f.LeftClick(4, 2);
  f.LeftClick(3, 0);
  EXPECT_EQ(Name(window->child(3 + 4)), QStringLiteral("string 5 A2: fret 3, C, root"));
  EXPECT_EQ(Name(window->child(3 + 3)), QStringLiteral("string 4 D3: fret 2, E, 3rd"));
  EXPECT_EQ(Name(window->child(3 + 2)), QStringLiteral("string 3 G3: open, G, 5th"));
  EXPECT_EQ(Name(window->child(3 + 0)), QStringLiteral("string 1 E4: no pick"));
  // The result line reads as the chord found.
  EXPECT_EQ(Name(QAccessible::queryAccessibleInterface(finder.ResultLine())), f.Result());
  EXPECT_THAT(f.Result().toStdString(), ::testing::HasSubstr("(C"));
}

}  // namespace
}  // namespace fretwise::gui
