#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fretwise {

// Why text is not a settings file that can be edited byte for byte: it
// starts with a UTF-16 or UTF-32 byte-order mark, or holds a NUL byte in its
// first kilobytes. Such a file is neither read nor written. A UTF-8 mark is
// fine.
std::optional<std::string> ForeignEncoding(std::string_view text);

// Why the settings file at path cannot be used as one, or none when it can
// (a file that is not there can: the first write makes it). The reason reads
// after the file's name: "is a link that points nowhere (...)".
std::optional<std::string> SettingsFileProblem(const std::filesystem::path& path);

}  // namespace fretwise
