#include "core/settings/settings_location.h"

#include <cstdlib>
#include <system_error>

#include "core/files/file_trust.h"
#include "core/platform/translation.h"

namespace fretwise {

namespace {

constexpr const char* kFileName = "FRETWISE.INI";

// A broken link or a file we may not read still counts as there: it is the
// user's, and the error it gives is more useful than another file.
bool IsThere(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
}

std::filesystem::path ConfigFolder(const char* xdgConfigHome, const char* home) {
  // Relative values are to be ignored, as the base directory rules say.
  if (xdgConfigHome && *xdgConfigHome == '/') return std::filesystem::path(xdgConfigHome) / "fretwise";
  if (home && *home == '/') return std::filesystem::path(home) / ".config" / "fretwise";
  return {};
}

}  // namespace

SettingsLocation LocateSettingsFile(const std::filesystem::path& workingDir, const char* xdgConfigHome,
                                    const char* home) {
  SettingsLocation location;
  location.workingFile = workingDir / kFileName;
  const std::filesystem::path folder = ConfigFolder(xdgConfigHome, home);
  if (!folder.empty()) location.configFile = folder / kFileName;
  if (IsThere(location.workingFile)) {
    if (auto reason = DistrustReason(location.workingFile)) location.distrusted = std::move(*reason);
  }
  if (location.distrusted.empty() && IsThere(location.workingFile)) {
    location.file = location.workingFile;
    location.found = true;
  } else if (!location.configFile.empty() && IsThere(location.configFile)) {
    location.file = location.configFile;
    location.found = true;
  } else {
    location.file = location.configFile.empty() ? location.workingFile : location.configFile;
  }
  return location;
}

SettingsLocation LocateSettingsFile() {
  std::error_code error;
  std::filesystem::path workingDir = std::filesystem::current_path(error);
  if (error) workingDir = ".";
  return LocateSettingsFile(workingDir, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::string DistrustNotice(const SettingsLocation& location) {
  if (location.distrusted.empty()) return {};
  // Worded again: the window's language may have come since the file was looked at.
  const std::string reason = DistrustReason(location.workingFile).value_or(location.distrusted);
  if (!location.found) {
    return FillArgs(Translated("SettingsFile", "%1 is not used: %2"), {location.workingFile.string(), reason});
  }
  return FillArgs(Translated("SettingsFile", "%1 is not used: %2; using %3 instead"),
                  {location.workingFile.string(), reason, location.file.string()});
}

std::string SettingsSearchText(const SettingsLocation& location) {
  std::string text = location.workingFile.string();
  if (!location.configFile.empty()) text += ", else " + location.configFile.string();
  return text;
}

}  // namespace fretwise
