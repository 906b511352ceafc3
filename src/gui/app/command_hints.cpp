#include <QCoreApplication>
#include <array>
#include <utility>

#include "gui/app/command_ids.h"

namespace fretwise::gui {

namespace {

// The string table: one hint per command id.
constexpr std::array<std::pair<int, const char*>, 11> kHints{{
    {CM_CALCULATE, QT_TRANSLATE_NOOP("Commands", "Calculate Voicings")},
    {CM_STRICT, QT_TRANSLATE_NOOP("Commands", "STRICT Mode on/off")},
    {CM_EXIT, QT_TRANSLATE_NOOP("Commands", "Exit Program")},
    {CM_MIDIPLAY, QT_TRANSLATE_NOOP("Commands", "Set MidiPlay on/off")},
    {CM_ABOUT, QT_TRANSLATE_NOOP("Commands", "Nice to know")},
    {CM_ARPEGGIO, QT_TRANSLATE_NOOP("Commands", "Set MIDI Arpeggio on/off")},
    {CM_PRINT, QT_TRANSLATE_NOOP("Commands", "Print voicings")},
    {CM_PRINTPREVIEW, QT_TRANSLATE_NOOP("Commands", "Preview the printed voicings")},
    {CM_PRINTERSETUP, QT_TRANSLATE_NOOP("Commands", "Setup printer")},
    {CM_EXPORT, QT_TRANSLATE_NOOP("Commands", "Export the printed pages to PDF, SVG or PNG")},
    {CM_COPY, QT_TRANSLATE_NOOP("Commands", "Copy the view as an image")},
}};

}  // namespace

QString CommandHint(int id) {
  for (const auto& [hintId, text] : kHints) {
    if (hintId == id) return QCoreApplication::translate("Commands", text);
  }
  return {};
}

}  // namespace fretwise::gui
