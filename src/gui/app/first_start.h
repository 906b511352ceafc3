#pragma once
#include <QString>
#include <filesystem>

namespace fretwise::gui {

struct FirstStart {
  // The status-line text that says what happened; empty when the file was
  // already there.
  QString status;
  // False when the file is not there and could not be written: the run then
  // goes on the built-in starter catalogue, in memory.
  bool fileUsable = true;
};

// A settings file that does not exist yet gets the starter catalogue, so that
// a first start has chords and tunings to show. makeFolder: create the
// file's folder when it is missing (the configuration folder; a folder named
// by hand is not made, as a typo would leave folders behind).
FirstStart EnsureSettingsFile(const std::filesystem::path& file, bool makeFolder);

}  // namespace fretwise::gui
