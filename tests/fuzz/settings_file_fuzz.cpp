// The settings file from fuzzed bytes, read and written in a fuzzed order,
// with outside edits and interrupted writes in between. Checks that a written
// key reads back, that every other entry and every other line stay as they
// were, that a failed write leaves the file alone, and that the reader's cache
// always agrees with a fresh read of the file.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/model/tokens.h"
#include "core/settings/private_profile.h"
#include "core/settings/profile_document.h"
#include "fuzz/fuzz_support.h"

namespace fretwise::fuzz {
namespace {

constexpr std::size_t kWhole = 1 << 20;  // a capacity no value reaches
constexpr std::string_view kMissing = "\x01<missing>";

// Section names as they stand in the text's header lines, in file order.
std::vector<std::string> SectionNames(std::string_view text) {
  std::vector<std::string> names;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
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
    const Entries entriesBefore = ReadAll(file);

    if (interrupted) profile.SetBeforeRenameHook([] { throw std::runtime_error("interrupted"); });
    const bool written = profile.WriteString(section, key, value);
    profile.SetBeforeRenameHook({});

    if (!written) {
      FUZZ_CHECK(std::filesystem::exists(file) == existed);
      FUZZ_CHECK(Bytes(file) == before);
      // Only a name or value that cannot stand in a line, or the interruption, refuses.
      FUZZ_CHECK(interrupted || !PlaceableEntry(section, key, value));
      return;
    }
    FUZZ_CHECK(!interrupted);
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
    switch (data.ConsumeIntegralInRange(0, 6)) {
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
      default:
        CheckCacheAgrees(run.profile, file, run.names, data.ConsumeIntegralInRange<std::size_t>(0, 300));
        break;
    }
    CheckCacheAgrees(run.profile, file, run.names, kWhole);
  }
  return 0;
}
