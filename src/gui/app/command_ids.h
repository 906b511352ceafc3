#pragma once
#include <QString>

namespace fretwise::gui {

// Command ids, shared by menu items, toolbar buttons and status-line hints.
enum CommandId : int {
  CM_CALCULATE = 101,
  CM_STRICT = 102,
  CM_EXIT = 103,
  CM_MIDIPLAY = 105,
  CM_DISPLAYFONT = 106,
  CM_ABOUT = 107,
  CM_MIDISETUP = 108,
  CM_ARPEGGIO = 109,
  CM_GENERALOPTIONS = 110,
  CM_INTERVALCOLORS = 111,
  CM_FRETCOLOR = 112,
  CM_STRINGCOLOR = 113,
  CM_CHORDFINDER = 114,
  CM_EDITINI = 115,
  CM_RESCAN = 116,
  CM_SHAPES = 117,
  CM_SHAPEFINGERS = 118,
  CM_LEFTHANDED = 119,
  CM_COLUMNSAUTO = 120,
  CM_COLUMNSONE = 121,
  CM_SHORTCUTS = 122,
  CM_SETTINGSFILE = 123,
  CM_ZOOMIN = 124,
  CM_ZOOMOUT = 125,
  CM_ACTUALSIZE = 126,
  CM_PRINT = 24337,
  CM_PRINTERSETUP = 24338,
  CM_PRINTPREVIEW = 24339,
  CM_EXPORT = 24340,
  CM_COPY = 24341,
};

// Ids of the toolbar combo boxes.
enum ComboId : int {
  ID_KEYCOMBO = 201,
  ID_TUNINGCOMBO = 202,
  ID_CHORDCOMBO = 203,
  ID_FRETCOMBO = 206,
  ID_ROOTSTRINGCOMBO = 210,
};

// The status-line hint of a command from the string table; empty when it has none.
QString CommandHint(int id);

}  // namespace fretwise::gui
