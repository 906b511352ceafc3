#include <QAction>
#include <QComboBox>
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
    {"&File", nullptr, CM_CALCULATE},
    {"&File", nullptr, 0},
    {"&File", nullptr, CM_PRINT},
    {"&File", nullptr, CM_PRINTPREVIEW},
    {"&File", nullptr, CM_PRINTERSETUP},
    {"&File", nullptr, CM_EXPORT},
    {"&File", nullptr, 0},
    {"&File", nullptr, CM_EXIT},
    {"&Edit", nullptr, CM_COPY},
    {"&View", nullptr, CM_SHAPES},
    {"&View", nullptr, CM_SHAPEFINGERS},
    {"&View", nullptr, CM_LEFTHANDED},
    {"&View", "&Columns", CM_COLUMNSAUTO},
    {"&View", "&Columns", CM_COLUMNSONE},
    {"&View", nullptr, 0},
    {"&View", nullptr, CM_ZOOMIN},
    {"&View", nullptr, CM_ZOOMOUT},
    {"&View", nullptr, CM_ACTUALSIZE},
    {"&View", nullptr, 0},
    {"&View", nullptr, CM_STRICT},
    {"&Play", nullptr, CM_MIDIPLAY},
    {"&Play", nullptr, CM_ARPEGGIO},
    {"&Options", nullptr, CM_GENERALOPTIONS},
    {"&Options", nullptr, 0},
    {"&Options", "C&olors", CM_INTERVALCOLORS},
    {"&Options", "C&olors", CM_FRETCOLOR},
    {"&Options", "C&olors", CM_STRINGCOLOR},
    {"&Options", nullptr, 0},
    {"&Options", nullptr, CM_DISPLAYFONT},
    {"&Options", nullptr, CM_MIDISETUP},
    {"&Options", nullptr, 0},
    {"&Options", nullptr, CM_EDITINI},
    {"&Options", nullptr, CM_RESCAN},
    {"&Misc", nullptr, CM_CHORDFINDER},
    {"&Help", nullptr, CM_SHORTCUTS},
    {"&Help", nullptr, CM_SETTINGSFILE},
    {"&Help", nullptr, 0},
    {"&Help", nullptr, CM_ABOUT},
}};

// Keys that belong to no menu item, for Help > Keyboard shortcuts.
struct KeyRow {
  const char* keys;
  const char* what;
};
constexpr std::array<KeyRow, 10> kOtherKeys{{
    {"Return", "in a toolbar box: take the entry typed and calculate"},
    {"Tab", "the next toolbar box"},
    {"Escape", "in the chord finder: close it"},
    {"Arrows, Home, End", "in the shapes panel: the diagram to the side, above, below, first or last"},
    {"Space, Return", "in the shapes panel: play the marked diagram"},
    {"Arrows", "in the fretboard view: the chord tone along the string, or on the string above or below"},
    {"Page Up, Page Down", "in the fretboard view: the previous or next block"},
    {"Space", "in the fretboard view: sound the tone under the cursor"},
    {"Arrows, Space", "in the chord finder: move over strings and frets, pick there"},
    {"Delete, Menu, Shift+F10", "in the chord finder: clear the string; open its menu"},
}};

}  // namespace

void TChordFrame::CmShortcuts() {
  QList<QPair<QString, QString>> rows;
  for (const ShortcutRow& row : kShortcuts) {
    rows.append({QKeySequence(QString::fromLatin1(row.keys)).toString(QKeySequence::NativeText),
                 Action(row.id)->text().remove(QLatin1Char('&')).remove(QStringLiteral(" ..."))});
  }
  for (const KeyRow& row : kOtherKeys) rows.append({QString::fromLatin1(row.keys), QString::fromLatin1(row.what)});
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
    const QString menuTitle = QString::fromLatin1(row.menu);
    if (!menu || menu->title() != menuTitle) {
      menu = bar->addMenu(menuTitle);
      submenu = nullptr;
      connect(menu, &QMenu::aboutToShow, this, [this] { CloseDropDowns(); });
      connect(menu, &QMenu::aboutToShow, this, &TChordFrame::UpdateCommandEnabling);
    }
    QMenu* target = menu;
    if (row.submenu) {
      if (!submenu || submenu->title() != QString::fromLatin1(row.submenu)) {
        submenu = menu->addMenu(QString::fromLatin1(row.submenu));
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
