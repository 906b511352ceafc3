#pragma once
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace fretwise::gui {

// Names and values from the settings file are bytes: shown as UTF-8 when they
// are valid UTF-8, otherwise as Latin-1 (an old file in a Windows code page).
QString DisplayText(std::string_view bytes);

// What the user typed, as bytes for the settings file (UTF-8).
std::string TextBytes(const QString& text);

// A file path as Qt takes it (the local 8-bit encoding of the file system).
QString PathText(const std::filesystem::path& path);

}  // namespace fretwise::gui
