#pragma once
#include <QString>
#include <filesystem>

namespace fretwise::gui {

// A settings file that does not exist yet gets the starter catalogue, so that
// a first start has chords and tunings to show. Returns the status-line text
// that says what happened; empty when the file was already there.
QString EnsureSettingsFile(const std::filesystem::path& file);

}  // namespace fretwise::gui
