#pragma once
#include <QString>

class QCoreApplication;

namespace fretwise::gui {

// The window in the desktop's language: for the first language of
// QLocale::system().uiLanguages() (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that
// Fretwise has a catalogue for, its catalogue (built into the program) and
// Qt's own (qtbase_*.qm from Qt's translations folder, for the standard
// buttons and dialogs), and the core's texts looked up in them. English, the
// source language, loads nothing and looks at no file; a language without a
// catalogue is passed over, and with none the English texts show. Call once,
// before the window is built. Returns the language loaded ("de"), or an
// empty text for English.
QString LoadWindowLanguage(QCoreApplication& app);

}  // namespace fretwise::gui
