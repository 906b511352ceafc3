// The keyboard: Tab goes from box to box, Escape closes the finder, and the
// shapes panel marks its current diagram as soon as it has the focus.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>

#include "gui/finder/chord_find_window.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/support/app_fixture.h"

namespace fretwise::gui::testing {
namespace {

// The box the focus is in: an editable box's line edit counts as the box.
QWidget* FocusedBox() {
  QWidget* focused = QApplication::focusWidget();
  if (focused && qobject_cast<QComboBox*>(focused->parentWidget())) return focused->parentWidget();
  return focused;
}

// With a MIDI output, so that the play buttons between the boxes are enabled.
TEST(GuiKeyboard, OneTabGoesToTheNextBox) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->StartOnMidiLog();
  ASSERT_TRUE(f->Action(CM_MIDIPLAY).isEnabled());
  // Wide enough for the whole toolbar: a box behind the overflow takes no focus.
  f->Frame().showNormal();
  f->Frame().resize(1800, 600);
  f->Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f->Frame()));
  f->Settle();
  const std::vector<QWidget*> boxes = {&f->Combo(ID_KEYCOMBO),   &f->Combo(ID_CHORDCOMBO),
                                       &f->Combo(ID_FRETCOMBO),  &f->Combo(ID_ROOTSTRINGCOMBO),
                                       &f->Combo(ID_TUNINGCOMBO), f->Frame().CapoBox()};
  boxes.front()->setFocus();
  for (std::size_t i = 1; i < boxes.size(); ++i) {
    SCOPED_TRACE(boxes[i]->objectName().toStdString());
    // A completion still offered in the box is taken, not tabbed through first.
    if (auto* box = qobject_cast<QComboBox*>(boxes[i - 1])) {
      box->lineEdit()->selectAll();
      QTest::keyClicks(box->lineEdit(), box->itemText(box->count() - 1).left(1));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusedBox(), boxes[i]) << (FocusedBox() ? FocusedBox()->metaObject()->className() : "none") << " "
                                      << (FocusedBox() ? FocusedBox()->objectName().toStdString() : "");
  }
}

TEST(GuiKeyboard, EscapeClosesTheFinder) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Trigger(CM_CHORDFINDER);
  TChordFindWindow* finder = f->Frame().Finder().Window();
  ASSERT_NE(finder, nullptr);
  finder->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(finder));
  QTest::keyClick(finder, Qt::Key_Escape);
  f->Settle();
  EXPECT_EQ(f->Frame().Finder().Window(), nullptr);
  EXPECT_FALSE(f->Action(CM_CHORDFINDER).isChecked());
}

TEST(GuiKeyboard, TheShapesPanelMarksItsDiagramOnFocusAndHomeAndEndGoToTheEnds) {
  auto f = AppFixture::OnFixture("gui/shapes_panel_on.ini");
  f->Start();
  f->Frame().resize(1200, 700);
  f->Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f->Frame()));
  f->Trigger(CM_CALCULATE);
  f->Settle();
  ShapesPanel& panel = *f->Frame().Shapes().Panel();
  ASSERT_TRUE(panel.Result());
  const int last = static_cast<int>(panel.Result()->Shapes.size()) - 1;
  ASSERT_GT(last, 0);
  const QRect first = panel.DiagramRect(0);
  const QImage before = panel.viewport()->grab().toImage().copy(first);

  panel.setFocus();
  f->Settle();
  ASSERT_TRUE(panel.hasFocus());
  // No key yet: the mark is there.
  EXPECT_NE(panel.viewport()->grab().toImage().copy(first), before);

  // And goes with the focus.
  f->Combo(ID_KEYCOMBO).setFocus();
  f->Settle();
  EXPECT_EQ(panel.viewport()->grab().toImage().copy(first), before);

  panel.setFocus();
  QTest::keyClick(&panel, Qt::Key_End);
  EXPECT_EQ(panel.Current(), last);
  QTest::keyClick(&panel, Qt::Key_Home);
  EXPECT_EQ(panel.Current(), 0);
  EXPECT_EQ(panel.verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace fretwise::gui::testing
