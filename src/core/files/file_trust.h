#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

namespace fretwise {

// Whether a symbolic link may be followed, by the rule the kernel's
// protected-symlinks guard applies: in a sticky folder that others may
// write, only a link owned by the user or by the folder's owner. Code that
// reads a link and goes to its target itself bypasses that guard, so it asks
// here first. link is the link's own status (lstat).
bool MayFollowLink(const std::filesystem::path& linkPath, const struct stat& link);

// Why a file found in a shared place is not to be trusted as the user's own,
// or none when it is: the file (and, along a chain of links, each link and
// the file it ends at) belongs to the user or root, and its folder is not
// writable by others unless its sticky bit keeps them off the user's files.
// A folder its group may write counts as the user's own when that group is
// the user's private one (UsersPrivateGroup), as with a umask of 002. A file
// that is not there is not distrusted.
std::optional<std::string> DistrustReason(const std::filesystem::path& file);

// Whether gid is the user's private group: the user's primary group, named
// as the user, with no other members (the usual one group per user).
bool UsersPrivateGroup(gid_t gid);

// Whether the user may not replace the file by its mode bits and ownership:
// the write bit of the user's class (owner, group, others) is clear; for the
// superuser, who passes every access check, when no write bit is set at all.
bool WriteProtected(const struct stat& file);

}  // namespace fretwise
