#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

#include "gui/app/command_ids.h"
#include "gui/dialogs/font_colour_dialog.h"
#include "gui/dialogs/interval_colours_dialog.h"
#include "gui/dialogs/midi_dialog.h"
#include "gui/dialogs/opt_dialog.h"
#include "gui/print/preview_dialog.h"
#include "gui/support/app_fixture.h"

namespace fretwise::gui {
namespace {

using testing::AppFixture;

// What a control shows as its value: the entry, the text typed, the number.
QString ValueOf(QWidget& widget) {
  if (auto* combo = qobject_cast<QComboBox*>(&widget)) return combo->currentText();
  if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return edit->text();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget)) return spin->text();
  return {};
}

// Every control the Tab key can reach in window that has no name, or is
// named by its value, as "objectName: name". Qt's own font dialog inside the
// display font dialog is left out: its lists and its writing-system box are
// no documented API of it, so they cannot be named from here.
std::vector<std::string> Unnamed(QWidget& window) {
  std::vector<std::string> unnamed;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window) || !(widget->focusPolicy() & Qt::TabFocus)) continue;
    if (auto* font = qobject_cast<FontColourDialog*>(&window); font && font->FontPart().isAncestorOf(widget)) continue;
    // A box's own line edit hands its focus to the box, which is what is named.
    if (widget->focusProxy() || qobject_cast<QComboBox*>(widget->parentWidget())) continue;
    if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget())) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    const QString name = iface ? iface->text(QAccessible::Name).trimmed() : QString();
    const QString value = ValueOf(*widget);
    if (name.isEmpty() || (!value.isEmpty() && name == value)) {
      unnamed.push_back(widget->metaObject()->className() + std::string(" ") + widget->objectName().toStdString() +
                        ": '" + name.toStdString() + "'");
    }
  }
  return unnamed;
}

TEST(ControlNames, EveryControlOfTheWindowIsNamedForWhatItChooses) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Frame().show();
  f->Settle();
  EXPECT_THAT(Unnamed(f->Frame()), ::testing::IsEmpty());
  const struct {
    int id;
    const char* name;
  } boxes[] = {{ID_KEYCOMBO, "Key"}, {ID_CHORDCOMBO, "Chord"}, {ID_TUNINGCOMBO, "Tuning"}};
  for (const auto& box : boxes) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&f->Combo(box.id))->text(QAccessible::Name).toStdString(),
              box.name);
    // Its edit field is an object of its own to a screen reader.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f->Combo(box.id).lineEdit())->text(QAccessible::Name).toStdString(),
              box.name);
  }
}

TEST(ControlNames, TheToolbarsTogglesAreMenuItemsWithKeys) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  std::vector<QAction*> inMenus;
  for (QAction* menu : f->Frame().menuBar()->actions()) {
    for (QAction* item : menu->menu()->actions()) inMenus.push_back(item);
  }
  for (const int id : {CM_STRICT, CM_MIDIPLAY, CM_ARPEGGIO}) {
    QAction& action = f->Action(id);
    EXPECT_THAT(inMenus, ::testing::Contains(&action)) << action.text().toStdString();
    EXPECT_FALSE(action.shortcut().isEmpty()) << action.text().toStdString();
  }
  // Ctrl+T toggles STRICT as the button does.
  const bool strict = f->Action(CM_STRICT).isChecked();
  f->Frame().show();
  QTest::keyClick(&f->Frame(), Qt::Key_T, Qt::ControlModifier);
  f->Settle();
  EXPECT_NE(f->Action(CM_STRICT).isChecked(), strict);
}

template <typename Dialog>
std::vector<std::string> UnnamedInDialog(AppFixture& f, int command) {
  std::vector<std::string> unnamed{"no dialog"};
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    unnamed = Unnamed(*dialog);
    dialog->reject();
  });
  f.Trigger(command);
  f.Settle();
  return unnamed;
}

TEST(ControlNames, EveryFieldOfTheOptionDialogsIsNamedByItsLabel) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  EXPECT_THAT(UnnamedInDialog<TOptDialog>(*f, CM_GENERALOPTIONS), ::testing::IsEmpty());
  EXPECT_THAT(UnnamedInDialog<TMidiDialog>(*f, CM_MIDISETUP), ::testing::IsEmpty());
  EXPECT_THAT(UnnamedInDialog<IntervalColoursDialog>(*f, CM_INTERVALCOLORS), ::testing::IsEmpty());
  EXPECT_THAT(UnnamedInDialog<FontColourDialog>(*f, CM_DISPLAYFONT), ::testing::IsEmpty());
}

// Print preview is a dialog of its own: Qt's leaves its page and zoom fields
// unnamed. The tooltips of its buttons and fields describe; they do not
// repeat the name.
TEST(ControlNames, EveryControlOfThePrintPreviewIsNamedAndDescribed) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Trigger(CM_CALCULATE);
  f->Settle();
  EXPECT_THAT(UnnamedInDialog<PreviewDialog>(*f, CM_PRINTPREVIEW), ::testing::IsEmpty());

  std::vector<std::string> undescribed{"no dialog"};
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<PreviewDialog*>(QApplication::activeModalWidget());
    if (!preview) return;
    undescribed.clear();
    for (QWidget* widget : preview->findChildren<QWidget*>()) {
      if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget)) continue;
      if (widget->toolTip().isEmpty() || widget->toolTip() == widget->accessibleName()) {
        undescribed.push_back(widget->accessibleName().toStdString());
      }
    }
    preview->reject();
  });
  f->Trigger(CM_PRINTPREVIEW);
  EXPECT_THAT(undescribed, ::testing::IsEmpty());
}

}  // namespace
}  // namespace fretwise::gui
