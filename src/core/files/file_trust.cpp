#include "core/files/file_trust.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <system_error>
#include <vector>

#include "core/platform/translation.h"

namespace fretwise {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool OwnedByUserOrRoot(const struct stat& st) { return st.st_uid == ::geteuid() || st.st_uid == 0; }

bool InUsersGroups(gid_t gid) {
  if (gid == ::getegid()) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<std::size_t>(i)] == gid) return true;
  }
  return false;
}

std::string OwnerText(const struct stat& st) { return "uid " + std::to_string(st.st_uid); }

// Whether the folder lets others put another file in the place of one of ours.
bool OpenToOthers(const std::filesystem::path& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return true;
  if ((st.st_mode & S_ISVTX) != 0) return false;
  return (st.st_mode & S_IWOTH) != 0 || ((st.st_mode & S_IWGRP) != 0 && !UsersPrivateGroup(st.st_gid));
}

}  // namespace

bool UsersPrivateGroup(gid_t gid) {
  const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd user {};
  passwd* foundUser = nullptr;
  if (::getpwuid_r(::geteuid(), &user, buffer.data(), buffer.size(), &foundUser) != 0 || foundUser == nullptr) {
    return false;
  }
  if (user.pw_gid != gid) return false;
  const std::string name = user.pw_name;
  std::vector<char> groupBuffer(16384);
  group entry {};
  group* found = nullptr;
  if (::getgrgid_r(gid, &entry, groupBuffer.data(), groupBuffer.size(), &found) != 0 || found == nullptr) return false;
  return name == entry.gr_name && (entry.gr_mem == nullptr || entry.gr_mem[0] == nullptr);
}

bool MayFollowLink(const std::filesystem::path& linkPath, const struct stat& link) {
  struct stat folder {};
  if (::stat(FolderOf(linkPath).c_str(), &folder) != 0) return false;
  const bool guarded = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !guarded || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

std::optional<std::string> DistrustReason(const std::filesystem::path& file) {
  // Whole sentences for each file looked at, so that a translation can word
  // them; %1 is the file linked to, %2 what is wrong.
  struct Reasons {
    const char* owner;
    const char* folder;
  };
  static constexpr Reasons kItself{FRETWISE_TR_NOOP("SettingsFile", "it belongs to another user (%2)"),
                                   FRETWISE_TR_NOOP("SettingsFile", "it lies in a folder others may write (%2)")};
  static constexpr Reasons kLink{FRETWISE_TR_NOOP("SettingsFile", "the link belongs to another user (%2)"),
                                 FRETWISE_TR_NOOP("SettingsFile", "the link lies in a folder others may write (%2)")};
  static constexpr Reasons kLinked{
      FRETWISE_TR_NOOP("SettingsFile", "the file it links to, %1, belongs to another user (%2)"),
      FRETWISE_TR_NOOP("SettingsFile", "the file it links to, %1, lies in a folder others may write (%2)")};
  std::filesystem::path path = file;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    const bool link = S_ISLNK(st.st_mode);
    const Reasons& reasons = path != file ? kLinked : link ? kLink : kItself;
    const std::string linked = path.string();
    if (!OwnedByUserOrRoot(st)) return FillArgs(Translated("SettingsFile", reasons.owner), {linked, OwnerText(st)});
    if (OpenToOthers(FolderOf(path))) {
      return FillArgs(Translated("SettingsFile", reasons.folder), {linked, FolderOf(path).string()});
    }
    if (!link) return std::nullopt;
    if (!MayFollowLink(path, st)) return Translated("SettingsFile", "its link may not be followed in a shared folder");
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) return Translated("SettingsFile", "its link cannot be read");
    path = next.is_absolute() ? next : FolderOf(path) / next;
  }
  return Translated("SettingsFile", "its links run in a loop");
}

bool WriteProtected(const struct stat& file) {
  const uid_t user = ::geteuid();
  if (user == 0) return (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (file.st_uid == user) return (file.st_mode & S_IWUSR) == 0;
  if (InUsersGroups(file.st_gid)) return (file.st_mode & S_IWGRP) == 0;
  return (file.st_mode & S_IWOTH) == 0;
}

}  // namespace fretwise
