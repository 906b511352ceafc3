#pragma once
// Stands in for the desktop's file handler that Edit INI file falls back to.
#include <QByteArray>
#include <QtGlobal>
#include <filesystem>
#include <optional>
#include <string>

#include "gui/app/chord_frame.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace fretwise::gui::testing {

// While it lives, PATH holds one folder: with an exit code, a handler there
// that writes its arguments, one a line, to a file beside it and exits with
// that code; without one, nothing (no handler can be found).
class DesktopHandlerOnPath {
 public:
  explicit DesktopHandlerOnPath(std::optional<int> exitCode) : previousPath_(qgetenv("PATH")) {
    if (exitCode) {
      const std::filesystem::path script = dir_.Path() / TChordFrame::kDesktopHandler;
      // Nothing else is on PATH: shell built-ins only.
      fretwise::testing::WriteText(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"${0%/*}/args.txt\"\nexit " +
                                               std::to_string(*exitCode) + "\n");
      std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    qputenv("PATH", QByteArray::fromStdString(dir_.Path().string()));
  }
  ~DesktopHandlerOnPath() { qputenv("PATH", previousPath_); }
  DesktopHandlerOnPath(const DesktopHandlerOnPath&) = delete;
  DesktopHandlerOnPath& operator=(const DesktopHandlerOnPath&) = delete;

  // The arguments the handler was given, one a line; empty while it has not run.
  std::string Arguments() const {
    const std::filesystem::path args = dir_.Path() / "args.txt";
    return std::filesystem::exists(args) ? fretwise::testing::ReadText(args) : std::string();
  }

 private:
  fretwise::testing::ScratchDir dir_;
  QByteArray previousPath_;
};

}  // namespace fretwise::gui::testing
