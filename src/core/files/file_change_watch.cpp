#include "core/files/file_change_watch.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string_view>

namespace fretwise {
namespace {

// Entries of a folder on the way: created, removed, renamed; the folder's own
// attributes (a folder made unsearchable hides the file); the folder moved.
constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB |
                                        IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::uint32_t kFileEvents =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;
// One inode may be a folder on the way and the path's end ("a/b/.."): its
// masks add up.
constexpr std::uint32_t kAddFlags = IN_MASK_ADD | IN_DONT_FOLLOW;

// The kernel's own limit on links followed in one lookup.
constexpr int kMaxLinks = 40;

// File systems whose every change passes through this kernel, so inotify
// sees it (statfs f_type). Network and FUSE file systems are missing on
// purpose: another machine or a user-space server changes them unseen.
constexpr std::array<std::uint32_t, 21> kLocalFileSystems = {
    0xEF53,      // ext2, ext3, ext4
    0x58465342,  // xfs
    0x9123683E,  // btrfs
    0x01021994,  // tmpfs
    0x858458F6,  // ramfs
    0xF2F52010,  // f2fs
    0x794C7630,  // overlayfs
    0x2FC12FC1,  // zfs
    0xCA451A4E,  // bcachefs
    0x3153464A,  // jfs
    0x52654973,  // reiserfs
    0x3434,      // nilfs2
    0x482B,      // hfsplus
    0x4D44,      // vfat, msdos
    0x2011BAB0,  // exfat
    0x7366746E,  // ntfs3
    0x73717368,  // squashfs
    0x9660,      // iso9660
    0xE0F5E1E2,  // erofs
    0x15013346,  // udf
    0x137D,      // ext (old)
};

bool LocalFileSystem(const std::string& path) {
  struct statfs info {};
  if (::statfs(path.c_str(), &info) != 0) return false;
  const auto type = static_cast<std::uint32_t>(info.f_type);
  return std::find(kLocalFileSystems.begin(), kLocalFileSystems.end(), type) != kLocalFileSystems.end();
}

bool TurnedOff() {
  const char* setting = std::getenv("FRETWISE_FILE_WATCH");
  return setting != nullptr && std::string_view(setting) == "0";
}

std::deque<std::string> Components(std::string_view path) {
  std::deque<std::string> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty() && part != ".") parts.emplace_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

std::string Join(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// Folders here are chains of real folders (links already followed), so the
// parent is found by cutting the name.
std::string Parent(const std::string& folder) {
  if (folder == "/") return folder;
  if (folder == ".") return "..";
  if (folder == ".." || folder.ends_with("/..")) return folder + "/..";
  const std::size_t slash = folder.rfind('/');
  if (slash == 0) return "/";
  return folder.substr(0, slash);
}

std::string LinkTarget(const std::string& link) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t got = ::readlink(link.c_str(), target.data(), target.size());
    if (got < 0) return {};
    if (static_cast<std::size_t>(got) < target.size()) {
      target.resize(static_cast<std::size_t>(got));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// A name that vanished or changed kind while it was looked at: its folder's
// watch already holds the event that says so.
bool Raced(int error) { return error == ENOENT || error == ENOTDIR; }

// A child process shares its parent's inotify queue, and reading it there
// would take the parent's events: a watch used after a fork starts over on a
// queue of its own.
std::atomic<unsigned> forks{0};

unsigned ForksSoFar() {
  static const bool counting = ::pthread_atfork(nullptr, nullptr, [] {
    forks.fetch_add(1, std::memory_order_relaxed);
  }) == 0;
  return counting ? forks.load(std::memory_order_relaxed) : 0;
}

constexpr int kFailed = -1;
constexpr int kRaced = -2;

}  // namespace

FileChangeWatch::FileChangeWatch(std::filesystem::path path) : path_(std::move(path)) {
  if (TurnedOff()) state_ = State::Unavailable;
}

FileChangeWatch::~FileChangeWatch() = default;

bool FileChangeWatch::Quiet() {
  switch (state_) {
    case State::Unavailable:
      return false;
    case State::Unarmed:
      break;
    case State::Armed: {
      if (forks.load(std::memory_order_relaxed) != forksAtOpen_) {
        Close();
        break;
      }
      std::array<epoll_event, 2> ready{};
      const int count = ::epoll_wait(ready_.Get(), ready.data(), static_cast<int>(ready.size()), 0);
      if (count == 0) return true;
      bool changed = count < 0;
      for (int i = 0; i < count; ++i) {
        // The mount table changed: any folder on the way may now be another.
        changed = changed || ready[static_cast<std::size_t>(i)].data.fd == mounts_.Get() || Drain();
      }
      if (!changed) return true;
      break;
    }
  }
  if (!Arm()) GiveUp();
  return false;
}

bool FileChangeWatch::Open() {
  forksAtOpen_ = ForksSoFar();
  notify_ = FileDescriptor(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  // Polling the mount table reports each change once, with no need to read it.
  mounts_ = FileDescriptor(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
  ready_ = FileDescriptor(::epoll_create1(EPOLL_CLOEXEC));
  if (!notify_.Valid() || !mounts_.Valid() || !ready_.Valid()) return false;
  epoll_event events{};
  events.events = EPOLLIN;
  events.data.fd = notify_.Get();
  if (::epoll_ctl(ready_.Get(), EPOLL_CTL_ADD, notify_.Get(), &events) != 0) return false;
  events.events = EPOLLPRI;
  events.data.fd = mounts_.Get();
  return ::epoll_ctl(ready_.Get(), EPOLL_CTL_ADD, mounts_.Get(), &events) == 0;
}

bool FileChangeWatch::Arm() {
  if (!notify_.Valid() && !Open()) return false;
  // What is queued now is answered by the walk below; what comes during the
  // walk stays queued for the next call.
  Drain();
  std::vector<Interest> next;
  if (Walk(next) == Step::Failed) return false;
  for (const Interest& old : watched_) {
    const bool kept = std::any_of(next.begin(), next.end(), [&](const Interest& i) { return i.wd == old.wd; });
    if (!kept) ::inotify_rm_watch(notify_.Get(), old.wd);
  }
  watched_ = std::move(next);
  state_ = State::Armed;
  return true;
}

void FileChangeWatch::Close() {
  watched_.clear();
  ready_.Close();
  mounts_.Close();
  notify_.Close();
}

void FileChangeWatch::GiveUp() {
  state_ = State::Unavailable;
  Close();
}

int FileChangeWatch::Watch(const std::string& path, std::uint32_t events, std::vector<Interest>& into) {
  const int wd = ::inotify_add_watch(notify_.Get(), path.c_str(), events | kAddFlags);
  if (wd < 0) return Raced(errno) ? kRaced : kFailed;
  // After the watch: a file system swapped in later shows as a mount.
  if (!LocalFileSystem(path)) return kFailed;
  if (std::none_of(into.begin(), into.end(), [&](const Interest& i) { return i.wd == wd; })) {
    into.push_back({wd, {}});
  }
  return wd;
}

// Follows the path as the kernel's lookup does, name by name, watching each
// folder before looking at its entry, so that nothing can change between the
// look and the watch unreported.
FileChangeWatch::Step FileChangeWatch::Walk(std::vector<Interest>& into) {
  std::string folder = path_.is_absolute() ? "/" : ".";
  int wd = Watch(folder, kFolderEvents, into);
  if (wd < 0) return Step::Failed;
  std::deque<std::string> rest = Components(path_.native());
  int links = 0;
  while (!rest.empty()) {
    std::string name = std::move(rest.front());
    rest.pop_front();
    if (name == "..") {
      folder = Parent(folder);
    } else {
      const int within = wd;
      std::find_if(into.begin(), into.end(), [within](const Interest& i) { return i.wd == within; })
          ->names.push_back(name);
      const std::string entry = Join(folder, name);
      struct stat st {};
      // Missing, or behind a folder that may not be searched: the name's
      // folder reports its coming, or a change of the folder's permissions.
      if (::lstat(entry.c_str(), &st) != 0) return Step::Done;
      if (S_ISLNK(st.st_mode)) {
        const std::string target = LinkTarget(entry);
        if (++links > kMaxLinks || target.empty()) return Step::Done;
        const std::deque<std::string> more = Components(target);
        rest.insert(rest.begin(), more.begin(), more.end());
        if (target.front() != '/') continue;
        folder.assign(1, '/');  // gcc 12 warns wrongly on assigning the literal
      } else if (rest.empty()) {
        const int file = Watch(entry, kFileEvents, into);
        return file == kFailed ? Step::Failed : Step::Done;
      } else if (!S_ISDIR(st.st_mode)) {
        return Step::Done;  // reads fail until the name changes
      } else {
        folder = entry;
      }
    }
    wd = Watch(folder, kFolderEvents, into);
    if (wd == kRaced) return Step::Done;
    if (wd == kFailed) return Step::Failed;
  }
  // The path ends at a folder: reading it fails until that changes.
  if (Watch(folder, kFileEvents, into) == kFailed) return Step::Failed;
  return Step::Done;
}

bool FileChangeWatch::Drain() {
  alignas(inotify_event) char buffer[4096];
  bool matters = false;
  for (;;) {
    const ssize_t got = ::read(notify_.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return matters;
    for (ssize_t at = 0; at < got;) {
      inotify_event event{};
      std::memcpy(&event, buffer + at, sizeof event);
      const char* name = event.len > 0 ? buffer + at + sizeof event : nullptr;
      matters = matters || (event.mask & IN_Q_OVERFLOW) != 0 || Matters(event.wd, name);
      at += static_cast<ssize_t>(sizeof event + event.len);
    }
  }
}

bool FileChangeWatch::Matters(int wd, const char* name) const {
  const auto interest = std::find_if(watched_.begin(), watched_.end(), [wd](const Interest& i) { return i.wd == wd; });
  if (interest == watched_.end()) return false;  // a watch given up at the last walk
  if (name == nullptr) return true;              // the inode itself
  return std::find(interest->names.begin(), interest->names.end(), name) != interest->names.end();
}

}  // namespace fretwise
