#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <array>

#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"
#include "gui/app/help_dialogs.h"

namespace fretwise::gui {

namespace {

// Rows stand in display order, and the rows of one menu must be adjacent: a title is compared only
// with the menu opened last, so a later return to it would add a second menu of that name.
struct MenuRow {
  const char* menu;
  const char* submenu;  // nullptr: directly in the menu
  int id;               // 0: a separator
};

// The keys of the commands a keyboard user gives most; the menus show them.
struct ShortcutRow {
  int id;
  const char* keys;
};
constexpr std::array<ShortcutRow, 13> kShortcuts{{
    {CM_CALCULATE, "F5"},
    {CM_PRINT, "Ctrl+P"},
    {CM_EXIT, "Ctrl+Q"},
    {CM_RESCAN, "Ctrl+R"},
    {CM_EDITINI, "Ctrl+E"},
    {CM_CHORDFINDER, "Ctrl+F"},
    {CM_COPY, "Ctrl+C"},
    // The toolbar's toggles, for a keyboard alone.
    {CM_STRICT, "Ctrl+T"},
    {CM_MIDIPLAY, "Ctrl+M"},
    {CM_ARPEGGIO, "Ctrl+Shift+M"},
    {CM_ZOOMIN, "Ctrl+="},
    {CM_ZOOMOUT, "Ctrl+-"},
    {CM_ACTUALSIZE, "Ctrl+0"},
}};

// Menu "COMMANDS"; the item texts are the actions' own. Titles carry their mnemonics (Alt+F: File).
constexpr std::array<MenuRow, 38> kMenu{{
    {QT_TRANSLATE_NOOP("Menu", "&File"), nullptr, CM_CALCULATE},
    {QT_TRANSLATE_NOOP("Menu", "&File"), nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "&File"), nullptr, CM_PRINT},
    {QT_TRANSLATE_NOOP("Menu", "&File"), nullptr, CM_PRINTPREVIEW},
    {QT_TRANSLATE_NOOP("Menu", "&File"), nullptr, CM_PRINTERSETUP},
    {QT_TRANSLATE_NOOP("Menu", "&File"), nullptr, CM_EXPORT},
    {QT_TRANSLATE_NOOP("Menu", "&File"), nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "&File"), nullptr, CM_EXIT},
    {QT_TRANSLATE_NOOP("Menu", "&Edit"), nullptr, CM_COPY},
    {QT_TRANSLATE_NOOP("Menu", "&View"), nullptr, CM_SHAPES},
    {QT_TRANSLATE_NOOP("Menu", "&View"), nullptr, CM_SHAPEFINGERS},
    {QT_TRANSLATE_NOOP("Menu", "&View"), nullptr, CM_LEFTHANDED},
    {QT_TRANSLATE_NOOP("Menu", "&View"), QT_TRANSLATE_NOOP("Menu", "&Columns"), CM_COLUMNSAUTO},
    {QT_TRANSLATE_NOOP("Menu", "&View"), QT_TRANSLATE_NOOP("Menu", "&Columns"), CM_COLUMNSONE},
    {QT_TRANSLATE_NOOP("Menu", "&View"), nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "&View"), nullptr, CM_ZOOMIN},
    {QT_TRANSLATE_NOOP("Menu", "&View"), nullptr, CM_ZOOMOUT},
    {QT_TRANSLATE_NOOP("Menu", "&View"), nullptr, CM_ACTUALSIZE},
    {QT_TRANSLATE_NOOP("Menu", "&View"), nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "&View"), nullptr, CM_STRICT},
    {QT_TRANSLATE_NOOP("Menu", "&Play"), nullptr, CM_MIDIPLAY},
    {QT_TRANSLATE_NOOP("Menu", "&Play"), nullptr, CM_ARPEGGIO},
    {QT_TRANSLATE_NOOP("Menu", "&Options"), nullptr, CM_GENERALOPTIONS},
    {QT_TRANSLATE_NOOP("Menu", "&Options"), nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "&Options"), QT_TRANSLATE_NOOP("Menu", "C&olors"), CM_INTERVALCOLORS},
    {QT_TRANSLATE_NOOP("Menu", "&Options"), QT_TRANSLATE_NOOP("Menu", "C&olors"), CM_FRETCOLOR},
    {QT_TRANSLATE_NOOP("Menu", "&Options"), QT_TRANSLATE_NOOP("Menu", "C&olors"), CM_STRINGCOLOR},
    {QT_TRANSLATE_NOOP("Menu", "&Options"), nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "&Options"), nullptr, CM_DISPLAYFONT},
    {QT_TRANSLATE_NOOP("Menu", "&Options"), nullptr, CM_MIDISETUP},
    {QT_TRANSLATE_NOOP("Menu", "&Options"), nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "&Options"), nullptr, CM_EDITINI},
    {QT_TRANSLATE_NOOP("Menu", "&Options"), nullptr, CM_RESCAN},
    {QT_TRANSLATE_NOOP("Menu", "&Misc"), nullptr, CM_CHORDFINDER},
    {QT_TRANSLATE_NOOP("Menu", "&Help"), nullptr, CM_SHORTCUTS},
    {QT_TRANSLATE_NOOP("Menu", "&Help"), nullptr, CM_SETTINGSFILE},
    {QT_TRANSLATE_NOOP("Menu", "&Help"), nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "&Help"), nullptr, CM_ABOUT},
}};

// Keys that belong to no menu item, for Help > Keyboard shortcuts.
struct KeyRow {
  const char* keys;
  const char* what;
};
constexpr std::array<KeyRow, 10> kOtherKeys{{
    {QT_TRANSLATE_NOOP("Keys", "Return"),
     QT_TRANSLATE_NOOP("Menu", "in a toolbar box: take the entry typed and calculate")},
    {QT_TRANSLATE_NOOP("Keys", "Tab"), QT_TRANSLATE_NOOP("Menu", "the next toolbar box")},
    {QT_TRANSLATE_NOOP("Keys", "Escape"), QT_TRANSLATE_NOOP("Menu", "in the chord finder: close it")},
    {QT_TRANSLATE_NOOP("Keys", "Arrows, Home, End"),
     QT_TRANSLATE_NOOP("Menu", "in the shapes panel: the diagram to the side, above, below, first or last")},
    {QT_TRANSLATE_NOOP("Keys", "Space, Return"),
     QT_TRANSLATE_NOOP("Menu", "in the shapes panel: play the marked diagram")},
    {QT_TRANSLATE_NOOP("Keys", "Arrows"),
     QT_TRANSLATE_NOOP("Menu",
                       "in the fretboard view: the chord tone along the string, or on the string above or below")},
    {QT_TRANSLATE_NOOP("Keys", "Page Up, Page Down"),
     QT_TRANSLATE_NOOP("Menu", "in the fretboard view: the previous or next block")},
    {QT_TRANSLATE_NOOP("Keys", "Space"),
     QT_TRANSLATE_NOOP("Menu", "in the fretboard view: sound the tone under the cursor")},
    {QT_TRANSLATE_NOOP("Keys", "Arrows, Space"),
     QT_TRANSLATE_NOOP("Menu", "in the chord finder: move over strings and frets, pick there")},
    {QT_TRANSLATE_NOOP("Keys", "Delete, Menu, Shift+F10"),
     QT_TRANSLATE_NOOP("Menu", "in the chord finder: clear the string; open its menu")},
}};

}  // namespace

void TChordFrame::CmShortcuts() {
  QList<QPair<QString, QString>> rows;
  for (const ShortcutRow& row : kShortcuts) {
    rows.append({QKeySequence(QString::fromLatin1(row.keys)).toString(QKeySequence::NativeText),
                 Action(row.id)->text().remove(QLatin1Char('&')).remove(QStringLiteral(" ..."))});
  }
  for (const KeyRow& row : kOtherKeys) {
    rows.append({QCoreApplication::translate("Keys", row.keys), QCoreApplication::translate("Menu", row.what)});
  }
  ShortcutsDialog dialog(this, rows);
  dialog.exec();
}

void TChordFrame::BuildMenu() {
  for (const ShortcutRow& row : kShortcuts) {
    QAction& action = *Action(row.id);
    action.setShortcut(QKeySequence(QString::fromLatin1(row.keys)));
    // A toolbar button's tooltip names its key.
    action.setToolTip(QStringLiteral("%1 (%2)").arg(action.toolTip(), action.shortcut().toString(QKeySequence::NativeText)));
  }
  // Ctrl++ too, where the plus is typed with Shift.
  Action(CM_ZOOMIN)->setShortcuts({QKeySequence(QStringLiteral("Ctrl+=")), QKeySequence(QStringLiteral("Ctrl++"))});
  // Return in a toolbar box calculates, as F5 does; a chord symbol in the key box is taken first.
  ConnectKeySymbol();
  for (int id : {ID_KEYCOMBO, ID_CHORDCOMBO, ID_FRETCOMBO, ID_ROOTSTRINGCOMBO, ID_TUNINGCOMBO}) {
    if (QComboBox* combo = Combo(id); combo && combo->lineEdit()) {
      connect(combo->lineEdit(), &QLineEdit::returnPressed, Action(CM_CALCULATE), &QAction::trigger);
    }
  }
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("COMMANDS"));
  QMenu* menu = nullptr;
  QMenu* submenu = nullptr;
  for (const MenuRow& row : kMenu) {
    const QString menuTitle = QCoreApplication::translate("Menu", row.menu);
    if (!menu || menu->title() != menuTitle) {
      menu = bar->addMenu(menuTitle);
      submenu = nullptr;
      connect(menu, &QMenu::aboutToShow, this, [this] { CloseDropDowns(); });
      connect(menu, &QMenu::aboutToShow, this, &TChordFrame::UpdateCommandEnabling);
    }
    QMenu* target = menu;
    if (row.submenu) {
      const QString submenuTitle = QCoreApplication::translate("Menu", row.submenu);
      if (!submenu || submenu->title() != submenuTitle) {
        submenu = menu->addMenu(submenuTitle);
        connect(submenu, &QMenu::aboutToShow, this, [this] { CloseDropDowns(); });
      }
      target = submenu;
    }
    if (row.id == 0) {
      target->addSeparator();
    } else {
      target->addAction(Action(row.id));
    }
  }
}

}  // namespace fretwise::gui
