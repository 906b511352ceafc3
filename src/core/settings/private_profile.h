#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/text_capacities.h"

namespace fretwise {

class ProfileDocument;

// The settings file: sections of name=value lines, read and written by
// section and key (the private-profile format).
// Names match ASCII case-insensitively; the first of duplicate keys wins;
// names and values are trimmed bytes. Reads parse the file through a cache
// keyed on its identity, size and modification time (one stat() a look), so
// an edit from outside is seen at the next read. Writes replace the file
// atomically, keep every other line byte for byte and its line ends (LF,
// CRLF or CR) and refresh the cache. A file in an encoding that cannot be
// edited that way (UTF-16, UTF-32, NUL bytes) reads as empty and is never
// written; SettingsFileProblem says why.
class PrivateProfile {
  struct Cache;

 public:
  explicit PrivateProfile(std::filesystem::path file);
  ~PrivateProfile();
  PrivateProfile(PrivateProfile&&) noexcept;
  PrivateProfile& operator=(PrivateProfile&&) noexcept;

  // A profile on text held in memory, for running on the built-in catalogue
  // where no file can be used: path is only named in messages, reads come
  // from text and every write is refused.
  static PrivateProfile FromText(std::filesystem::path path, std::string text);
  bool InMemory() const;

  const std::filesystem::path& Path() const { return path_; }

  // One operation (a catalogue load, a search, a paint, a lookup) looks at the
  // file once: while a scope is alive, every read of this profile sees the
  // file as it stood when the outermost scope began. Own writes still show.
  class ReadScope {
   public:
    explicit ReadScope(const PrivateProfile& profile);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

   private:
    Cache* cache_;
  };

  // The parsed file as it stands (or as the open scope holds it); the same
  // object while the file is unchanged, so that holders of derived data can
  // tell when to rebuild it. Never null: a missing file reads as empty.
  std::shared_ptr<const ProfileDocument> Document() const;

  // The value, or def when the file, section or key is missing; at most
  // capacity - 1 bytes.
  std::string GetString(std::string_view section, std::string_view key, std::string_view def,
                        std::size_t capacity) const;
  // The values of keys in section, each as GetString reads it, all from one
  // state of the file: the file is checked once for the whole list.
  std::vector<std::string> GetStrings(std::string_view section, const std::vector<std::string>& keys,
                                      std::string_view def, std::size_t capacity) const;
  // def when the key is missing; otherwise the decimal integer at the start of
  // the value (optional sign), 0 when it does not start with a number, held
  // to -32768..32767.
  std::int16_t GetInt(std::string_view section, std::string_view key, std::int16_t def) const;
  // The key names of a section in file order, each listed once; with a
  // capacity, as far as they fit a buffer of that many bytes (each name and
  // its zero, plus a final zero). The catalogue takes every name: a fixed
  // buffer would drop the names past it without a word.
  std::vector<std::string> KeyNames(std::string_view section,
                                    std::size_t capacity = std::numeric_limits<std::size_t>::max()) const;

  // Sets the key, creating section and file as needed. False when the file
  // could not be written, or when the names or the value cannot stand in a
  // line (a line break, "]" in the section, "=" in the key, an empty name);
  // the old file is then left as it was.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);

  // Tests only: runs between writing the temporary file and the rename; a
  // throw there stands for an interrupted write.
  void SetBeforeRenameHook(std::function<void()> hook);

 private:
  std::shared_ptr<const ProfileDocument> Current() const;
  std::filesystem::path path_;
  std::unique_ptr<Cache> cache_;
  std::function<void()> beforeRename_;
};

}  // namespace fretwise
