#include "gui/app/first_start.h"

#include <QCoreApplication>
#include <system_error>

#include "core/files/atomic_file.h"
#include "core/settings/starter_catalogue.h"
#include "gui/view/display_text.h"

namespace fretwise::gui {

FirstStart EnsureSettingsFile(const std::filesystem::path& file, bool makeFolder) {
  std::error_code error;
  // Only a name that is not there at all gets the starter: a dangling link or
  // a folder we may not look into is left alone.
  if (std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found) return {};
  if (makeFolder && file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  const QString path = PathText(file);
  AtomicFile out(file);
  const bool written = out.Write(StarterCatalogue()) && out.Commit();
  if (!written) {
    return {QCoreApplication::translate("Start",
                                        "Settings cannot be saved: %1 could not be written. The built-in starter "
                                        "catalogue is in use.")
                .arg(path),
            false};
  }
  return {
      QCoreApplication::translate("Start", "%1 was not found: the starter catalogue has been written to it.").arg(path),
      true};
}

}  // namespace fretwise::gui
