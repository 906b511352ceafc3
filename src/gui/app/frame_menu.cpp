#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"

namespace fretwise::gui {

namespace {

struct MenuRow {
  const char* menu;
  const char* submenu;  // nullptr: directly in the menu
  int id;               // 0: a separator
};

// Menu "COMMANDS"; the item texts are the actions' own.
constexpr std::array<MenuRow, 23> kMenu{{
    {"File", nullptr, CM_CALCULATE},
    {"File", nullptr, 0},
    {"File", nullptr, CM_ABOUT},
    {"File", nullptr, 0},
    {"File", nullptr, CM_PRINT},
    {"File", nullptr, CM_PRINTPREVIEW},
    {"File", nullptr, CM_PRINTERSETUP},
    {"File", nullptr, 0},
    {"File", nullptr, CM_EXIT},
    {"View", nullptr, CM_SHAPES},
    {"View", nullptr, CM_SHAPEFINGERS},
    {"Options", nullptr, CM_GENERALOPTIONS},
    {"Options", nullptr, 0},
    {"Options", "Colors", CM_INTERVALCOLORS},
    {"Options", "Colors", CM_FRETCOLOR},
    {"Options", "Colors", CM_STRINGCOLOR},
    {"Options", nullptr, 0},
    {"Options", nullptr, CM_DISPLAYFONT},
    {"Options", nullptr, CM_MIDISETUP},
    {"Options", nullptr, 0},
    {"Options", nullptr, CM_EDITINI},
    {"Options", nullptr, CM_RESCAN},
    {"Misc", nullptr, CM_CHORDFINDER},
}};

}  // namespace

void TChordFrame::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("COMMANDS"));
  QMenu* menu = nullptr;
  QMenu* submenu = nullptr;
  for (const MenuRow& row : kMenu) {
    const QString menuTitle = QString::fromLatin1(row.menu);
    if (!menu || menu->title() != menuTitle) {
      menu = bar->addMenu(menuTitle);
      submenu = nullptr;
      connect(menu, &QMenu::aboutToShow, this, &TChordFrame::CloseAllDropDowns);
      connect(menu, &QMenu::aboutToShow, this, &TChordFrame::UpdateCommandEnabling);
    }
    QMenu* target = menu;
    if (row.submenu) {
      if (!submenu) {
        submenu = menu->addMenu(QString::fromLatin1(row.submenu));
        connect(submenu, &QMenu::aboutToShow, this, &TChordFrame::CloseAllDropDowns);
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
