#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <sstream>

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

// The keys of the note-ons in a MIDI log, in order.
std::vector<int> NotesOn(const std::string& log) {
  std::vector<int> keys;
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    const unsigned long message = std::stoul(line, nullptr, 16);
    if ((message & 0xF0) == 0x90 && (message >> 16 & 0x7F) > 0) keys.push_back(static_cast<int>(message >> 8 & 0x7F));
  }
  return keys;
}

QString FocusedName(QWidget& widget) {
  QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(&widget)->focusChild();
  return focused ? focused->text(QAccessible::Name) : QStringLiteral("<none>");
}

void Focus(AppFixture& f, QWidget& widget) {
  f.Frame().show();
  f.Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Frame()));
  widget.setFocus();
  f.Settle();
}

TEST(KeyboardAccess, TheViewsCursorWalksTheChordTonesAndSpaceSoundsOne) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->StartOnMidiLog();
  f->Trigger(CM_CALCULATE);
  f->Settle();
  TChordClient& view = f->Client();
  Focus(*f, view);
  ASSERT_TRUE(view.hasFocus());
  // The cursor starts on the root of the first block.
  EXPECT_EQ(FocusedName(view), QStringLiteral("string 6 E2, fret 8: C, root"));
  // Along the string, from tone to tone, and back.
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_THAT(FocusedName(view).toStdString(), ::testing::StartsWith("string 6 E2, fret "));
  EXPECT_THAT(FocusedName(view).toStdString(), ::testing::Not(::testing::EndsWith("no chord tone")));
  QTest::keyClick(&view, Qt::Key_Left);
  EXPECT_EQ(FocusedName(view), QStringLiteral("string 6 E2, fret 8: C, root"));
  // Down past the lowest string: nowhere to go.
  const QString before = FocusedName(view);
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(FocusedName(view), before);
  QTest::keyClick(&view, Qt::Key_Up);
  EXPECT_THAT(FocusedName(view).toStdString(), ::testing::StartsWith("string 5 A2, fret "));

  // The next block starts on its root.
  QTest::keyClick(&view, Qt::Key_PageDown);
  EXPECT_EQ(FocusedName(view), QStringLiteral("string 5 A2, fret 3: C, root"));
  QTest::keyClick(&view, Qt::Key_Space);
  QTest::keyClick(&view, Qt::Key_Up);
  EXPECT_EQ(FocusedName(view), QStringLiteral("string 4 D3, fret 2: E, 3rd"));
  QTest::keyClick(&view, Qt::Key_Space);
  const std::vector<int> keys = NotesOn(f->MidiLog());
  ASSERT_EQ(keys.size(), 2u) << f->MidiLog();
  EXPECT_EQ(keys[0] % 12, 0);            // C
  EXPECT_EQ(keys[1] - keys[0], 4);       // the E a third above it
  QTest::keyClick(&view, Qt::Key_PageUp);
  EXPECT_EQ(FocusedName(view), QStringLiteral("string 6 E2, fret 8: C, root"));
}

TEST(KeyboardAccess, EnterStrumsTheMarkedShape) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->StartOnMidiLog();
  f->Trigger(CM_CALCULATE);
  f->Settle();
  ShapesPanel& panel = *f->Frame().Shapes().Panel();
  Focus(*f, panel);
  EXPECT_EQ(FocusedName(panel), QStringLiteral("x32010: C E G C E, 1 3 5 1 3, fingers 3 2 1"));
  QTest::keyClick(&panel, Qt::Key_Return);
  f->Clock().Advance(1000);
  EXPECT_EQ(NotesOn(f->MidiLog()).size(), 5u) << f->MidiLog();
}

TEST(KeyboardAccess, AFinderChordIsPickedFromTheKeyboardAlone) {
  FinderFixture f;
  TChordFindWindow& finder = f.Open();
  finder.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&finder));
  finder.setFocus();
  EXPECT_EQ(finder.CursorString(), 6);
  const auto press = [&](std::initializer_list<Qt::Key> keys) {
    for (const Qt::Key key : keys) QTest::keyClick(&finder, key);
    f.App().Settle();
  };
  press({Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});  // C on string 5
  press({Qt::Key_Up, Qt::Key_Left, Qt::Key_Space});                                 // E on string 4
  press({Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Space});                   // open G on string 3
  EXPECT_THAT(f.Result().toStdString(), ::testing::HasSubstr("(C"));
  EXPECT_EQ(FocusedName(finder), QStringLiteral("string 3 G3: open, G, 5th"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&finder)->focusChild()->text(QAccessible::Description),
            QStringLiteral("cursor at open: G"));

  press({Qt::Key_Delete});
  EXPECT_EQ(FocusedName(finder), QStringLiteral("string 3 G3: no pick"));

  for (const auto& [key, modifiers] : {std::pair(Qt::Key_Menu, Qt::NoModifier), std::pair(Qt::Key_F10, Qt::ShiftModifier)}) {
    QTest::keyClick(&finder, key, modifiers);
    EXPECT_TRUE(finder.PopupMenu()->isVisible());
    finder.PopupMenu()->hide();
  }
}

}  // namespace
}  // namespace fretwise::gui
