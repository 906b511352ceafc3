#pragma once
#include <filesystem>
#include <string>

namespace fretwise {

// Where the settings file is when no --ini names one: FRETWISE.INI in the
// working directory when one is there (a folder per instrument keeps
// working), otherwise FRETWISE.INI in the user's configuration folder. A
// working-directory file that someone else could have put there is not used.
struct SettingsLocation {
  std::filesystem::path workingFile;  // FRETWISE.INI in the working directory
  // $XDG_CONFIG_HOME/fretwise/FRETWISE.INI (~/.config/fretwise/ when the
  // variable is unset, empty or relative); empty when no home is known.
  std::filesystem::path configFile;
  // The file to use: the first of the two that is there; when neither is,
  // configFile (where a first start writes), or workingFile without one.
  std::filesystem::path file;
  bool found = false;  // whether file was there when looked for
  // Why workingFile, though there, is not used: it is not the user's (see
  // DistrustReason); the lookup then goes on as if it were not there. Empty
  // when it is used or absent.
  std::string distrusted;
};

// The one line that says why the working directory's file is not used.
std::string DistrustNotice(const SettingsLocation& location);

// The lookup from explicit inputs; xdgConfigHome and home may be null.
SettingsLocation LocateSettingsFile(const std::filesystem::path& workingDir, const char* xdgConfigHome,
                                    const char* home);
// The lookup for this process: its working directory and environment.
SettingsLocation LocateSettingsFile();

// One line for --help: the places looked at, in order.
std::string SettingsSearchText(const SettingsLocation& location);

}  // namespace fretwise
