#include "core/files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/files/file_trust.h"
#include "core/files/temporary_names.h"

namespace fretwise {
namespace {

std::string LastError() { return std::error_code(errno, std::generic_category()).message(); }

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

struct LinkEnd {
  std::filesystem::path path;
  bool viaLink = false;
};

// The end of a chain of symbolic links, so that the link stays and its target
// gets the new content. Each link is followed only where the kernel would
// follow it: the rename lands on the target, out of the guard's sight.
std::optional<LinkEnd> EndOfLinks(std::filesystem::path path, std::string& error) {
  bool viaLink = false;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return LinkEnd{path, viaLink};
    if (!MayFollowLink(path, st)) {
      error = "its link " + path.string() + " is not followed in a shared folder (it is not yours)";
      return std::nullopt;
    }
    viaLink = true;
    std::error_code ec;
    const std::filesystem::path link = std::filesystem::read_symlink(path, ec);
    if (ec) {
      error = "cannot read its symbolic link";
      return std::nullopt;
    }
    path = link.is_absolute() ? link : FolderOf(path) / link;
  }
  error = "its symbolic links run in a loop";
  return std::nullopt;
}

// A process that cannot be signalled for want of rights still runs.
bool ProcessEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Removes the temporaries for target in folder whose process has ended: what
// a write killed before its rename left behind.
void RemoveStaleTemporariesIn(const std::filesystem::path& folder, const std::string& target) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  const pid_t self = ::getpid();
  while (const dirent* entry = ::readdir(listing)) {
    const auto owner = TemporaryFileOwner(target, entry->d_name);
    if (owner && *owner != self && ProcessEnded(*owner)) ::unlinkat(::dirfd(listing), entry->d_name, 0);
  }
  ::closedir(listing);
}

// Makes a rename in folder durable; a failure here loses nothing already
// written, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Valid()) ::fsync(fd.Get());
}

}  // namespace

AtomicFile::AtomicFile(const std::filesystem::path& file) {
  std::string linkError;
  const auto target = EndOfLinks(file, linkError);
  if (!target) {
    Fail(linkError);
    return;
  }
  target_ = target->path;

  struct stat old {};
  const bool existed = ::lstat(target_.c_str(), &old) == 0;
  if (!existed && errno != ENOENT) {
    Fail(LastError());
    return;
  }
  // A link that points nowhere (a folder not mounted) gets no stub at its end.
  if (!existed && target->viaLink) {
    Fail("its symbolic link points nowhere (" + target_.string() + ")");
    return;
  }
  if (existed && !S_ISREG(old.st_mode)) {
    Fail("not a regular file");
    return;
  }
  // A file the user protected stays as it is, for the superuser too, whom an
  // access check would let through.
  if (existed && WriteProtected(old)) {
    Fail("it is write-protected");
    return;
  }

  const std::filesystem::path folder = FolderOf(target_);
  const std::string name = target_.filename().string();
  RemoveStaleTemporariesIn(folder, name);
  for (int attempt = 0; attempt < 16 && !fd_.Valid(); ++attempt) {
    temporary_ = folder / TemporaryFileName(name, ::getpid(), NextRandomPart());
    fd_ = FileDescriptor(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd_.Valid() && errno != EEXIST) break;
  }
  if (!fd_.Valid()) {
    temporary_.clear();
    Fail(LastError());
    return;
  }
  if (existed) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      // Handing the file back to its owner may be refused; try, do not insist.
      [[maybe_unused]] const int ignored = ::fchown(fd_.Get(), old.st_uid, old.st_gid);
    }
    if (::fchmod(fd_.Get(), old.st_mode & 07777) != 0) Fail(LastError());
  }
}

AtomicFile::~AtomicFile() {
  fd_.Close();
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

bool AtomicFile::Fail(std::string what) {
  if (error_.empty()) error_ = std::move(what);
  return false;
}

bool AtomicFile::Write(std::string_view bytes) {
  if (!Good()) return false;
  if (committed_) return Fail("already renamed into place");
  return WriteAll(fd_.Get(), bytes) || Fail(LastError());
}

bool AtomicFile::Commit() {
  if (!Good()) return false;
  if (committed_) return true;
  if (::fsync(fd_.Get()) != 0) return Fail(LastError());
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(LastError());
  committed_ = true;
  SyncFolder(FolderOf(target_));
  return true;
}

std::optional<struct stat> AtomicFile::Status() const {
  struct stat st {};
  if (!committed_ || !fd_.Valid() || ::fstat(fd_.Get(), &st) != 0) return std::nullopt;
  return st;
}

FileDescriptor AtomicFile::TakeDescriptor() {
  if (!committed_) return FileDescriptor();
  return std::move(fd_);
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
  std::string ignored;
  const auto target = EndOfLinks(file, ignored);
  if (target) RemoveStaleTemporariesIn(FolderOf(target->path), target->path.filename().string());
}

}  // namespace fretwise
