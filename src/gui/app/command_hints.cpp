/*
 * Looks up the short help text of a command by its id, from a fixed table that covers only some of
 * the commands.
 */
#include <array>
#include <utility>

#include "gui/app/command_ids.h"

namespace fretwise::gui {

namespace {

// The string table: one hint per command id.
constexpr std::array<std::pair<int, const char*>, 11> kHints{{
    {CM_CALCULATE, "Calculate Voicings"},
    {CM_STRICT, "STRICT Mode on/off"},
    {CM_EXIT, "Exit Program"},
    {CM_MIDIPLAY, "Set MidiPlay on/off"},
    {CM_ABOUT, "Nice to know"},
    {CM_ARPEGGIO, "Set MIDI Arpeggio on/off"},
    {CM_PRINT, "Print voicings"},
    {CM_PRINTPREVIEW, "Preview the printed voicings"},
    {CM_PRINTERSETUP, "Setup printer"},
    {CM_EXPORT, "Export the printed pages to PDF, SVG or PNG"},
    {CM_COPY, "Copy the view as an image"},
}};

}  // namespace

QString CommandHint(int id) {
  for (const auto& [hintId, text] : kHints) {
    if (hintId == id) return QString::fromLatin1(text);
  }
  // A command such as CM_RESCAN has no row and gets an empty string; CreateActions then uses the
  // menu text as the tooltip.
  return {};
}

}  // namespace fretwise::gui
