// The selection toolbar stays: the window offers no way to hide or move it,
// and at any width every item can be reached without the view being covered.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCompleter>
#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "gui/app/command_ids.h"
#include "gui/support/app_fixture.h"
#include "support/run_program.h"

namespace fretwise::gui::testing {
namespace {

TEST(GuiToolbar, TheWindowsPopupMenuOffersNothingThatHidesTheToolbar) {
  auto f = AppFixture::OnFixture("gui/restore_prefix_rule.ini");
  f->Start();
  QToolBar& toolbar = *f->Frame().Toolbar();
  EXPECT_FALSE(toolbar.isMovable());
  EXPECT_FALSE(toolbar.isFloatable());

  const std::unique_ptr<QMenu> menu(f->Frame().createPopupMenu());
  if (menu) {
    EXPECT_TRUE(menu->isEmpty());
    for (const QAction* action : menu->actions()) EXPECT_FALSE(action->isVisible()) << action->text().toStdString();
  }

  // A right click on the toolbar or the menu bar opens no menu.
  for (QWidget* place : {static_cast<QWidget*>(&toolbar), static_cast<QWidget*>(f->Frame().menuBar())}) {
    const QPoint at = place->mapTo(&f->Frame(), place->rect().center());
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, f->Frame().mapToGlobal(at));
    QApplication::sendEvent(&f->Frame(), &click);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  EXPECT_TRUE(toolbar.isVisible());
}

QToolButton* Overflow(QToolBar& toolbar) {
  return toolbar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
}

// A box's drop-down lists its entries in the box's own font.
TEST(GuiToolbar, TheDropDownsShowTheToolbarsFont) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Settle();
  for (const int id : {ID_KEYCOMBO, ID_CHORDCOMBO, ID_FRETCOMBO, ID_ROOTSTRINGCOMBO, ID_TUNINGCOMBO}) {
    QComboBox& box = f->Combo(id);
    ASSERT_EQ(box.font(), f->Frame().Toolbar()->font()) << id;
    box.showPopup();
    f->Settle();
    ASSERT_TRUE(box.view()->isVisible()) << id;
    EXPECT_EQ(box.view()->font(), box.font()) << id;
    EXPECT_EQ(box.view()->window()->font(), box.font()) << id;
    box.hidePopup();
  }
}

// Each box asks for the height a box of its font and entries asks for, and
// is as wide as it was made, though its size hint was taken before its
// entries came.
TEST(GuiToolbar, TheBoxesHaveTheSizesOfTheirFontAndWidth) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Settle();
  for (const int id : {ID_KEYCOMBO, ID_CHORDCOMBO, ID_FRETCOMBO, ID_ROOTSTRINGCOMBO, ID_TUNINGCOMBO}) {
    const QComboBox& box = f->Combo(id);
    ASSERT_GT(box.count(), 0) << id;
    QComboBox twin;
    twin.setLineEdit(new QLineEdit);
    twin.setFont(box.font());
    twin.setFixedWidth(box.minimumWidth());
    for (int i = 0; i < box.count(); ++i) twin.addItem(box.itemText(i));
    twin.show();
    EXPECT_EQ(box.sizeHint().height(), twin.sizeHint().height()) << id;
    EXPECT_EQ(box.minimumSizeHint().height(), twin.minimumSizeHint().height()) << id;
    EXPECT_EQ(box.width(), twin.width()) << id;
  }
}

// Typing into a box completes the entry in place, whatever case is typed,
// from the first key after the box is focused.
TEST(GuiToolbar, TypingCompletesAnEntryFromTheFirstKey) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Settle();
  const struct {
    int box;
    const char* typed;
    const char* entry;
  } cases[] = {{ID_CHORDCOMBO, "MA", "maj"}, {ID_TUNINGCOMBO, "st", "Standard"}, {ID_CHORDCOMBO, "maJ7", "maj7"}};
  for (const auto& c : cases) {
    QComboBox& box = f->Combo(c.box);
    QLineEdit& line = *box.lineEdit();
    line.clear();
    f->Frame().activateWindow();
    box.setFocus();
    f->Settle();
    ASSERT_TRUE(box.hasFocus());
    const QString typed = QString::fromLatin1(c.typed);
    const QString entry = QString::fromLatin1(c.entry);
    QTest::keyClicks(&box, typed);
    EXPECT_EQ(line.text(), typed + entry.mid(typed.size())) << c.typed;
    EXPECT_EQ(line.selectedText(), entry.mid(typed.size())) << c.typed;
    ASSERT_NE(box.completer(), nullptr);
    EXPECT_EQ(box.completer()->model(), box.model());
  }
}

// Every box, label and button says what it is; a button with a key names it.
TEST(GuiToolbar, EveryItemHasATooltipAndCalculateNamesItsKey) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  QToolBar& toolbar = *f->Frame().Toolbar();
  for (QAction* action : toolbar.actions()) {
    if (action->isSeparator()) continue;
    QWidget* item = toolbar.widgetForAction(action);
    ASSERT_NE(item, nullptr);
    std::vector<QWidget*> parts = {item};
    for (QWidget* child : item->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) parts.push_back(child);
    bool said = false;
    for (QWidget* part : parts) said = said || !part->toolTip().isEmpty();
    if (auto* button = qobject_cast<QToolButton*>(item)) said = !button->defaultAction()->toolTip().isEmpty();
    EXPECT_TRUE(said) << item->metaObject()->className() << " " << action->text().toStdString();
  }
  for (QLabel* label : toolbar.findChildren<QLabel*>()) {
    EXPECT_EQ(label->toolTip(), label->buddy()->toolTip()) << label->text().toStdString();
    EXPECT_FALSE(label->toolTip().isEmpty()) << label->text().toStdString();
  }
  EXPECT_EQ(f->Combo(ID_FRETCOMBO).toolTip(), "FD, fret window: frets each side of the root");
  EXPECT_EQ(f->Combo(ID_ROOTSTRINGCOMBO).toolTip(), "RS, root strings: how many bass strings get a block");
  EXPECT_EQ(f->Action(CM_CALCULATE).toolTip(), "Calculate Voicings (F5)");
  EXPECT_EQ(f->Action(CM_PRINT).toolTip(), "Print voicings (Ctrl+P)");
}

// The widgets of the toolbar's items, separators left out.
std::vector<QWidget*> Items(QToolBar& toolbar) {
  std::vector<QWidget*> items;
  for (QAction* action : toolbar.actions()) {
    if (!action->isSeparator()) items.push_back(toolbar.widgetForAction(action));
  }
  return items;
}

QRect InToolbar(QToolBar& toolbar, const QWidget& widget) {
  return QRect(widget.mapTo(&toolbar, QPoint(0, 0)), widget.size());
}

// What holds at any width: each shown item lies whole inside the toolbar and
// clear of the overflow button; each box has its label just left of it, on
// its row, shown exactly when the box is; the view starts below the toolbar.
void ExpectNothingCutOffOrCovered(AppFixture& f) {
  QToolBar& toolbar = *f.Frame().Toolbar();
  QToolButton* overflow = Overflow(toolbar);
  for (QWidget* item : Items(toolbar)) {
    ASSERT_NE(item, nullptr);
    if (!item->isVisible()) continue;
    const QRect at = InToolbar(toolbar, *item);
    EXPECT_TRUE(toolbar.rect().contains(at)) << item->metaObject()->className();
    if (overflow && overflow->isVisible()) {
      EXPECT_FALSE(at.intersects(overflow->geometry()));
    }
  }
  const QList<QLabel*> labels = toolbar.findChildren<QLabel*>();
  ASSERT_FALSE(labels.isEmpty());
  for (QLabel* label : labels) {
    SCOPED_TRACE(label->text().toStdString());
    ASSERT_NE(label->buddy(), nullptr);
    const QWidget& box = *label->buddy();
    EXPECT_EQ(label->isVisible(), box.isVisible());
    if (!box.isVisible()) continue;
    const QRect text = InToolbar(toolbar, *label);
    const QRect field = InToolbar(toolbar, box);
    EXPECT_NEAR(text.center().y(), field.center().y(), 2);
    EXPECT_LE(text.right(), field.left());
    EXPECT_LE(field.left() - text.right(), 8);
  }
  const int viewTop = f.Client().mapTo(&f.Frame(), QPoint(0, 0)).y();
  EXPECT_GT(viewTop, toolbar.geometry().bottom());
}

// Narrows the window step by step to its smallest width; at each, what does
// not fit waits behind the overflow button, whose rows show every item
// without covering the view, and fold away again.
void ExpectEveryItemReachableAtEveryWidth(AppFixture& f, int widest) {
  TChordFrame& frame = f.Frame();
  // The overflow rows take their size at once, not over an animation.
  frame.setAnimated(false);
  frame.showNormal();
  QToolBar& toolbar = *frame.Toolbar();
  int hidden = 0;
  for (int width : {widest, 900, 700, 500, 300, frame.minimumSizeHint().width()}) {
    SCOPED_TRACE(width);
    frame.resize(width, 500);
    f.Settle();
    ASSERT_LE(frame.width(), std::max(width, frame.minimumSizeHint().width()));
    ExpectNothingCutOffOrCovered(f);
    const auto items = Items(toolbar);
    const auto shown = std::count_if(items.begin(), items.end(), [](QWidget* w) { return w->isVisible(); });
    EXPECT_GT(shown, 0);
    if (shown == static_cast<long>(items.size())) continue;
    hidden = std::max(hidden, static_cast<int>(items.size() - shown));

    const int folded = toolbar.height();
    QToolButton& overflow = *Overflow(toolbar);
    ASSERT_TRUE(overflow.isVisible());
    overflow.click();
    f.Settle();
    EXPECT_GT(toolbar.height(), folded);
    for (QWidget* item : items) EXPECT_TRUE(item->isVisible()) << item->metaObject()->className();
    EXPECT_LE(toolbar.geometry().right(), frame.width());
    ExpectNothingCutOffOrCovered(f);

    overflow.click();
    f.Settle();
    EXPECT_EQ(toolbar.height(), folded);
    EXPECT_EQ(f.Client().mapTo(&frame, QPoint(0, 0)).y(), toolbar.geometry().bottom() + 1);
  }
  // The narrowest widths did hide something.
  EXPECT_GT(hidden, 0);
}

TEST(GuiToolbar, AtAnyWidthEveryItemIsShownOrBehindTheOverflowAndTheViewStaysUncovered) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Trigger(CM_CALCULATE);
  ExpectEveryItemReachableAtEveryWidth(*f, 1400);
}

// The scale factor must be set before the application starts: the test runs
// itself again in a process of its own at twice the scale.
TEST(GuiToolbar, AtTwiceTheScaleTheBoxesKeepTheirLabelsAndEveryItemIsReachable) {
  if (qEnvironmentVariable("QT_SCALE_FACTOR") != QStringLiteral("2")) {
    const auto run = fretwise::testing::RunProgram(
        {"/proc/self/exe", "--gtest_filter=GuiToolbar.AtTwiceTheScaleTheBoxesKeepTheirLabelsAndEveryItemIsReachable"},
        {{"QT_SCALE_FACTOR", "2"}, {"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("[  PASSED  ] 1 test"), std::string::npos) << run.out;
    return;
  }
  ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Trigger(CM_CALCULATE);
  // The whole screen, half as many pixels across as it has.
  ExpectEveryItemReachableAtEveryWidth(*f, QGuiApplication::primaryScreen()->availableGeometry().width());
}

}  // namespace
}  // namespace fretwise::gui::testing
