// The settings file from fuzzed bytes, read and written in a fuzzed order,
// with outside edits and interrupted writes in between. Checks that a written
// key reads back, that every other entry and every other line stay as they
// were, that a failed write leaves the file alone, that a file in an encoding
// that cannot be edited (UTF-16, UTF-32, NUL bytes) is neither read nor
// written, that the reader's cache always agrees with a fresh read of the
// file, and that a working-directory file is used only when it is the user's
// and a link is written through only where the kernel would follow it.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "core/files/atomic_file.h"
#include "core/files/file_trust.h"
#include "core/model/tokens.h"
#include "core/settings/private_profile.h"
#include "core/settings/profile_document.h"
#include "core/settings/settings_file_problem.h"
#include "core/settings/settings_location.h"
#include "fuzz/fuzz_support.h"

namespace fretwise::fuzz {
namespace {

constexpr std::size_t kWhole = 1 << 20;  // a capacity no value reaches
constexpr std::string_view kMissing = "\x01<missing>";

// Section names as they stand in the text's header lines, in file order.
std::vector<std::string> SectionNames(std::string_view text) {
  std::vector<std::string> names;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = TrimBlanks(text.substr(0, end));
    if (line.starts_with('[')) names.emplace_back(TrimBlanks(line.substr(1, line.find(']') - 1)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return names;
}

// Every entry the file holds, as a fresh reader sees it: section, key -> value.
using Entries = std::map<std::pair<std::string, std::string>, std::string>;

Entries ReadAll(const std::filesystem::path& file) {
  const PrivateProfile fresh(file);
  Entries entries;
  for (const std::string& section : SectionNames(Bytes(file))) {
    for (const std::string& key : fresh.KeyNames(section, kWhole)) {
      entries.emplace(std::pair(section, key), fresh.GetString(section, key, kMissing, kWhole));
    }
  }
  return entries;
}

bool SameName(std::string_view a, std::string_view b) { return NameEqual()(a, b); }

// The cached reader answers every question as a reader made now does.
void CheckCacheAgrees(const PrivateProfile& cached, const std::filesystem::path& file,
                      const std::vector<std::string>& extraNames, std::size_t capacity) {
  const PrivateProfile fresh(file);
  std::vector<std::string> sections = SectionNames(Bytes(file));
  sections.insert(sections.end(), extraNames.begin(), extraNames.end());
  for (const std::string& section : sections) {
    const std::vector<std::string> keys = fresh.KeyNames(section, capacity);
    FUZZ_CHECK(cached.KeyNames(section, capacity) == keys);
    std::vector<std::string> probe = keys;
    probe.insert(probe.end(), extraNames.begin(), extraNames.end());
    for (const std::string& key : probe) {
      FUZZ_CHECK(cached.GetString(section, key, kMissing, capacity) ==
                 fresh.GetString(section, key, kMissing, capacity));
      FUZZ_CHECK(cached.GetInt(section, key, -7) == fresh.GetInt(section, key, -7));
    }
    FUZZ_CHECK(cached.GetStrings(section, probe, kMissing, capacity) ==
               fresh.GetStrings(section, probe, kMissing, capacity));
  }
}

// The new text is the old one with one stretch changed, and that stretch lies
// within one line of the old text: every other line stays byte for byte.
void CheckOtherLinesKept(std::string_view before, std::string_view after) {
  std::size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::string_view removed = before.substr(prefix, before.size() - prefix - suffix);
  const std::string_view added = after.substr(prefix, after.size() - prefix - suffix);
  FUZZ_CHECK(removed.find('\n') == std::string_view::npos);
  // At most a line end for an unfinished last line, a blank line, a header
  // and the entry.
  FUZZ_CHECK(std::count(added.begin(), added.end(), '\n') <= 4);
}

// Overwrites bytes from at (wrapped into the text) with patch; the size stays.
void SameSizeEdit(const std::filesystem::path& file, std::string_view patch, std::size_t at) {
  std::string text = Bytes(file);
  if (text.empty()) return;
  at %= text.size();
  for (char c : patch) {
    if (at >= text.size()) break;
    text[at++] = c;
  }
  PutBytes(file, text);
}

struct Run {
  std::filesystem::path file;
  PrivateProfile profile;
  std::vector<std::string> names;  // names used so far, to ask about again

  explicit Run(std::filesystem::path f) : file(f), profile(std::move(f)) {}

  // A name from the file or from earlier steps, or a new one.
  std::string Name(FuzzedDataProvider& data) {
    if (!names.empty() && data.ConsumeBool()) {
      return names[data.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)];
    }
    std::string name = data.ConsumeRandomLengthString(24);
    names.push_back(name);
    return name;
  }

  void Write(FuzzedDataProvider& data, bool interrupted) {
    const std::string section = Name(data);
    const std::string key = Name(data);
    const std::string value = data.ConsumeRandomLengthString(64);
    const bool existed = std::filesystem::exists(file);
    const std::string before = Bytes(file);
    const bool foreign = existed && ForeignEncoding(before).has_value();
    const Entries entriesBefore = ReadAll(file);
    // Nothing is read from a file in an encoding that cannot be edited.
    if (foreign) FUZZ_CHECK(entriesBefore.empty() && SettingsFileProblem(file).has_value());

    if (interrupted) profile.SetBeforeRenameHook([] { throw std::runtime_error("interrupted"); });
    const bool written = profile.WriteString(section, key, value);
    profile.SetBeforeRenameHook({});

    if (!written) {
      FUZZ_CHECK(std::filesystem::exists(file) == existed);
      FUZZ_CHECK(Bytes(file) == before);
      // Only a name or value that cannot stand in a line, the encoding or the
      // interruption refuses.
      FUZZ_CHECK(interrupted || foreign || !PlaceableEntry(section, key, value));
      return;
    }
    FUZZ_CHECK(!interrupted);
    FUZZ_CHECK(!foreign);
    FUZZ_CHECK(PlaceableEntry(section, key, value));
    const std::string expected(TrimBlanks(value));
    FUZZ_CHECK(profile.GetString(section, key, kMissing, kWhole) == expected);
    FUZZ_CHECK(PrivateProfile(file).GetString(section, key, kMissing, kWhole) == expected);

    const std::string after = Bytes(file);
    CheckOtherLinesKept(before, after);
    const Entries entriesAfter = ReadAll(file);
    for (const auto& [name, old] : entriesBefore) {
      if (SameName(name.first, TrimBlanks(section)) && SameName(name.second, TrimBlanks(key))) continue;
      const auto now = entriesAfter.find(name);
      FUZZ_CHECK(now != entriesAfter.end());
      FUZZ_CHECK(now->second == old);
    }
  }
};

// The folders, owners and links a working-directory file may come with, and
// whether the lookup and a write through it do what the rule says. Owners
// other than the user can only be given by the superuser; elsewhere every
// file is the user's and only the folder modes vary.
void CheckWorkingDirectoryTrust(FuzzedDataProvider& data) {
  static constexpr mode_t kFolderModes[] = {0700, 0755, 0775, 0777, 01777, 01770, 01755, 0757};
  const bool root = ::geteuid() == 0;
  const uid_t kOther = 65534;
  const auto owner = [&] { return root && data.ConsumeBool() ? kOther : ::geteuid(); };

  const std::filesystem::path base = ScratchFolder() / "trust";
  std::error_code ignored;
  std::filesystem::remove_all(base, ignored);
  const std::filesystem::path work = base / "work";
  const std::filesystem::path store = base / "store";
  const std::filesystem::path config = base / "config";
  std::filesystem::create_directories(work);
  std::filesystem::create_directories(store);
  std::filesystem::create_directories(config / "fretwise");
  PutBytes(config / "fretwise" / "FRETWISE.INI", "[Chords]\n");

  const mode_t workMode = kFolderModes[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kFolderModes) - 1)];
  const mode_t storeMode = kFolderModes[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kFolderModes) - 1)];
  const uid_t workOwner = owner();
  const bool viaLink = data.ConsumeBool();
  const uid_t fileOwner = owner();
  const uid_t linkOwner = owner();
  const std::filesystem::path inWork = work / "FRETWISE.INI";
  const std::filesystem::path target = viaLink ? store / "real.ini" : inWork;
  const std::string text = "[Chords]\nmaj=1 3 5\n";
  PutBytes(target, text);
  if (viaLink) std::filesystem::create_symlink(target, inWork);
  if (root) {
    FUZZ_CHECK(::lchown(target.c_str(), fileOwner, fileOwner) == 0);
    if (viaLink) FUZZ_CHECK(::lchown(inWork.c_str(), linkOwner, linkOwner) == 0);
    FUZZ_CHECK(::chown(work.c_str(), workOwner, workOwner) == 0);
  }
  ::chmod(work.c_str(), workMode);
  ::chmod(store.c_str(), storeMode);

  const auto mine = [&](uid_t uid) { return uid == ::geteuid() || uid == 0; };
  const auto open = [](const std::filesystem::path& folder) {
    struct stat st {};
    ::stat(folder.c_str(), &st);
    const bool groupWrites = (st.st_mode & 020) != 0 && !UsersPrivateGroup(st.st_gid);
    return ((st.st_mode & 002) != 0 || groupWrites) && (st.st_mode & 01000) == 0;
  };
  const bool guarded = (workMode & 01000) != 0 && (workMode & 002) != 0;
  const bool followed = !viaLink || !guarded || linkOwner == ::geteuid() || linkOwner == workOwner;
  const bool trusted = mine(fileOwner) && !open(work) && (!viaLink || (mine(linkOwner) && followed && !open(store)));

  const std::string xdg = config.string();
  const SettingsLocation location = LocateSettingsFile(work, xdg.c_str(), nullptr);
  FUZZ_CHECK((location.file == inWork) == trusted);
  FUZZ_CHECK(location.distrusted.empty() == trusted);
  if (!trusted) FUZZ_CHECK(location.file == config / "fretwise" / "FRETWISE.INI");

  // Named on purpose, the link is written through only where the kernel would follow it.
  if (viaLink) {
    const bool written = [&] {
      AtomicFile out(inWork);
      return out.Write("[Chords]\nnew=1 5\n") && out.Commit();
    }();
    if (!followed) FUZZ_CHECK(!written && Bytes(target) == text);
    FUZZ_CHECK(std::filesystem::is_symlink(inWork));
  }
  ::chmod(work.c_str(), 0700);
  ::chmod(store.c_str(), 0700);
  std::filesystem::remove_all(base, ignored);
}

}  // namespace
}  // namespace fretwise::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace fretwise::fuzz;
  FuzzedDataProvider data(bytes, size);
  const std::filesystem::path file = ScratchFolder() / "FRETWISE.INI";
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  PutBytes(file, data.ConsumeRandomLengthString(4096));

  Run run(file);
  for (const std::string& section : SectionNames(Bytes(file))) run.names.push_back(section);
  for (int step = 0; step < 24 && data.remaining_bytes() > 0; ++step) {
    switch (data.ConsumeIntegralInRange(0, 7)) {
      case 0:
      case 1:
        run.Write(data, false);
        break;
      case 2:
        run.Write(data, true);
        break;
      case 3:  // an edit from outside, possibly within the same clock tick
        PutBytes(file, data.ConsumeRandomLengthString(512));
        break;
      case 4:
        std::filesystem::remove(file, ignored);
        break;
      case 5: {
        // Edits from outside that keep the size, as changing one digit does,
        // with a read between them: all within one tick of the file clock,
        // so that only the contents tell the states apart.
        const std::string patch = data.ConsumeRandomLengthString(8);
        const std::size_t at = data.ConsumeIntegral<std::size_t>();
        SameSizeEdit(file, patch, at);
        (void)run.profile.KeyNames(run.names.empty() ? std::string() : run.names.front());
        SameSizeEdit(file, patch, at + 1);
        break;
      }
      case 6:
        CheckWorkingDirectoryTrust(data);
        break;
      default:
        CheckCacheAgrees(run.profile, file, run.names, data.ConsumeIntegralInRange<std::size_t>(0, 300));
        break;
    }
    CheckCacheAgrees(run.profile, file, run.names, kWhole);
  }
  return 0;
}
