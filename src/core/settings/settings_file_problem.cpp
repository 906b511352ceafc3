#include "core/settings/settings_file_problem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "core/files/file_descriptor.h"
#include "core/platform/translation.h"

namespace fretwise {
namespace {

// As far as a NUL byte is looked for: editors that save UTF-16 without a mark
// put one in the first few characters.
constexpr std::size_t kLookedAtBytes = 4096;

struct Mark {
  std::string_view bytes;
  std::string_view encoding;
};
// The four-byte marks first: the UTF-32 little-endian one begins with UTF-16's.
constexpr std::array<Mark, 4> kForeignMarks{{
    {std::string_view("\xFF\xFE\x00\x00", 4), "UTF-32"},
    {std::string_view("\x00\x00\xFE\xFF", 4), "UTF-32"},
    {"\xFF\xFE", "UTF-16"},
    {"\xFE\xFF", "UTF-16"},
}};

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

std::optional<std::string> ForeignEncoding(std::string_view text) {
  for (const Mark& mark : kForeignMarks) {
    if (text.starts_with(mark.bytes)) {
      return FillArgs(Translated("SettingsFile", "is %1 text, which Fretwise cannot edit (save it as UTF-8)"), {mark.encoding});
    }
  }
  if (text.substr(0, kLookedAtBytes).find('\0') != std::string_view::npos) {
    return Translated("SettingsFile",
                      "holds NUL bytes, so it is not text Fretwise can edit (UTF-16 without a mark, or not text at all)");
  }
  return std::nullopt;
}

std::optional<std::string> SettingsFileProblem(const std::filesystem::path& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    return FillArgs(Translated("SettingsFile", "cannot be looked at: %1"), {ErrorText(errno)});
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (S_ISLNK(link.st_mode) && (errno == ENOENT || errno == ENOTDIR)) {
      std::error_code error;
      const std::filesystem::path target = std::filesystem::read_symlink(path, error);
      return FillArgs(Translated("SettingsFile", "is a link that points nowhere (%1)"), {target.string()});
    }
    return FillArgs(Translated("SettingsFile", "cannot be looked at: %1"), {ErrorText(errno)});
  }
  if (S_ISDIR(st.st_mode)) return Translated("SettingsFile", "is a folder, not a settings file");
  if (!S_ISREG(st.st_mode)) {
    return Translated("SettingsFile", "is not a regular file (a pipe or a device), so it is not read");
  }
  // Non-blocking, so that a FIFO put there after the look cannot hang this.
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.Valid()) return FillArgs(Translated("SettingsFile", "cannot be read: %1"), {ErrorText(errno)});
  std::string head(kLookedAtBytes, '\0');
  ssize_t got = 0;
  do {
    got = ::read(fd.Get(), head.data(), head.size());
  } while (got < 0 && errno == EINTR);
  if (got < 0) return FillArgs(Translated("SettingsFile", "cannot be read: %1"), {ErrorText(errno)});
  head.resize(static_cast<std::size_t>(got));
  return ForeignEncoding(head);
}

}  // namespace fretwise
