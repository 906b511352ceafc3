#include "core/settings/private_profile.h"

#include "core/model/tokens.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/files/atomic_file.h"
#include "core/files/file_descriptor.h"
#include "core/settings/profile_document.h"
#include "core/settings/settings_file_problem.h"

namespace fretwise {
namespace {

// What identifies one state of the file without reading it.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size,
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// File times come from the kernel's coarse clock; a file changed no earlier
// than this may change again within the same tick without a new time.
std::int64_t CoarseNowNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Foreign: text in an encoding that cannot be edited byte for byte.
enum class ReadStatus { Read, Missing, Unreadable, Foreign };

struct FileContent {
  ReadStatus status = ReadStatus::Missing;
  FileStamp stamp;
  struct stat info {};
  std::string bytes;
};

FileContent ReadWhole(const std::filesystem::path& path) {
  FileContent content;
  // Non-blocking so that a FIFO in the file's place cannot hang a read.
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.Get() < 0) {
    content.status =
        (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Unreadable;
    return content;
  }
  if (::fstat(fd.Get(), &content.info) != 0 || !S_ISREG(content.info.st_mode)) {
    content.status = ReadStatus::Unreadable;
    return content;
  }
  content.bytes.reserve(static_cast<std::size_t>(content.info.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      content.status = ReadStatus::Unreadable;
      return content;
    }
    content.bytes.append(chunk, static_cast<std::size_t>(got));
  }
  content.stamp = StampOf(content.info);
  content.status = ForeignEncoding(content.bytes) ? ReadStatus::Foreign : ReadStatus::Read;
  return content;
}

std::shared_ptr<const ProfileDocument> EmptyDocument() {
  static const auto empty = std::make_shared<const ProfileDocument>(std::string());
  return empty;
}

}  // namespace

struct PrivateProfile::Cache {
  // The state of the file when it was parsed; none when it was missing.
  std::optional<FileStamp> stamp;
  // Set while an outside change could still leave the stamp as it is.
  bool racy = false;
  std::shared_ptr<const ProfileDocument> document;
  // Set for a profile on text in memory: the file is never looked at.
  std::shared_ptr<const ProfileDocument> fixed;
  // Open read scopes, and what they hold once the first read looked.
  int scopes = 0;
  std::shared_ptr<const ProfileDocument> held;
  void Remember(const FileStamp& s, std::int64_t readStartNs,
                std::shared_ptr<const ProfileDocument> parsed) {
    stamp = s;
    racy = s.modifiedNs >= readStartNs;
    document = std::move(parsed);
  }

  std::shared_ptr<const ProfileDocument> Gone() {
    stamp.reset();
    return EmptyDocument();
  }

  // The parsed file, from the cache while the file is unchanged; inside a
  // read scope, what the scope's first read saw.
  std::shared_ptr<const ProfileDocument> Current(const std::filesystem::path& path) {
    if (fixed) return fixed;
    if (scopes > 0) {
      if (!held) held = Look(path);
      return held;
    }
    return Look(path);
  }

  std::shared_ptr<const ProfileDocument> Look(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Gone();
    if (stamp && *stamp == StampOf(st) && !racy) return document;

    const std::int64_t readStart = CoarseNowNs();
    FileContent content = ReadWhole(path);
    if (content.status != ReadStatus::Read) return Gone();
    std::shared_ptr<const ProfileDocument> parsed;
    if (stamp && *stamp == content.stamp && document->Text() == content.bytes) {
      parsed = document;  // a racy stamp, but nothing changed
    } else {
      parsed = std::make_shared<const ProfileDocument>(std::move(content.bytes));
    }
    Remember(content.stamp, readStart, parsed);
    return parsed;
  }
};

PrivateProfile::PrivateProfile(std::filesystem::path file)
    : path_(std::move(file)), cache_(std::make_unique<Cache>()) {}
PrivateProfile::~PrivateProfile() = default;

PrivateProfile PrivateProfile::FromText(std::filesystem::path path, std::string text) {
  PrivateProfile profile(std::move(path));
  profile.cache_->fixed = std::make_shared<const ProfileDocument>(std::move(text));
  return profile;
}

bool PrivateProfile::InMemory() const { return cache_ && cache_->fixed; }

PrivateProfile::PrivateProfile(PrivateProfile&&) noexcept = default;
PrivateProfile& PrivateProfile::operator=(PrivateProfile&&) noexcept = default;

PrivateProfile::ReadScope::ReadScope(const PrivateProfile& profile) : cache_(profile.cache_.get()) {
  if (cache_ != nullptr) ++cache_->scopes;
}

PrivateProfile::ReadScope::~ReadScope() {
  if (cache_ != nullptr && --cache_->scopes == 0) cache_->held.reset();
}

std::shared_ptr<const ProfileDocument> PrivateProfile::Current() const {
  // A moved-from profile has no cache and parses on every read.
  return cache_ ? cache_->Current(path_) : Cache().Current(path_);
}

std::shared_ptr<const ProfileDocument> PrivateProfile::Document() const {
  try {
    return Current();
  } catch (...) {
    return EmptyDocument();
  }
}

std::string PrivateProfile::GetString(std::string_view section, std::string_view key,
                                      std::string_view def, std::size_t capacity) const {
  if (capacity == 0) return {};
  try {
    const auto document = Current();
    const std::string_view value = document->Find(section, key).value_or(def);
    return std::string(value.substr(0, capacity - 1));
  } catch (...) {
    return {};
  }
}

std::vector<std::string> PrivateProfile::GetStrings(std::string_view section,
                                                   const std::vector<std::string>& keys,
                                                   std::string_view def, std::size_t capacity) const {
  std::vector<std::string> values;
  if (capacity == 0) return std::vector<std::string>(keys.size());
  try {
    const auto document = Current();
    values.reserve(keys.size());
    for (const std::string& key : keys) {
      values.emplace_back(document->Find(section, key).value_or(def).substr(0, capacity - 1));
    }
    return values;
  } catch (...) {
    return std::vector<std::string>(keys.size());
  }
}

std::int16_t PrivateProfile::GetInt(std::string_view section, std::string_view key,
                                    std::int16_t def) const {
  try {
    const auto document = Current();
    const auto value = document->Find(section, key);
    return value ? LeadingInteger(*value) : def;
  } catch (...) {
    return def;
  }
}

std::vector<std::string> PrivateProfile::KeyNames(std::string_view section,
                                                  std::size_t capacity) const {
  std::vector<std::string> names;
  try {
    const auto document = Current();
    const auto* keys = document->Keys(section);
    if (keys == nullptr || capacity == 0) return names;
    std::size_t used = 1;  // the zero that closes the list
    for (std::string_view name : *keys) {
      if (name.size() + 1 > capacity - used) break;
      used += name.size() + 1;
      names.emplace_back(name);
    }
    return names;
  } catch (...) {
    return names;
  }
}

bool PrivateProfile::WriteString(std::string_view section, std::string_view key,
                                 std::string_view value) {
  try {
    if (!PlaceableEntry(section, key, value) || InMemory()) return false;
    AtomicFile file(path_);
    if (!file.Good()) return false;
    FileContent old = ReadWhole(file.Target());
    // An unreadable file is not replaced, nor one in another encoding: its
    // text would be lost or garbled.
    if (old.status == ReadStatus::Unreadable || old.status == ReadStatus::Foreign) return false;
    std::string text = ProfileDocument(std::move(old.bytes)).WithValue(section, key, value);

    const std::int64_t writeStart = CoarseNowNs();
    if (!file.Write(text)) return false;
    try {
      if (beforeRename_) beforeRename_();
    } catch (...) {
      return false;
    }
    if (!file.Commit()) return false;

    const auto written = file.Status();
    if (cache_ && written) {
      cache_->Remember(StampOf(*written), writeStart,
                       std::make_shared<const ProfileDocument>(std::move(text)));
      if (cache_->scopes > 0) cache_->held = cache_->document;
    }
    return true;
  } catch (...) {
    return false;
  }
}

void PrivateProfile::SetBeforeRenameHook(std::function<void()> hook) {
  beforeRename_ = std::move(hook);
}

}  // namespace fretwise
