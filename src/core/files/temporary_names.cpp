/*
 * Builds and recognises the names of temporary files. TemporaryFileName and TemporaryFileOwner
 * share Prefix, so a long target is cut the same way when a name is written and when it is read
 * back. NextRandomPart supplies the last part, from the innermost live plan of the thread while
 * that has parts left.
 */
#include "core/files/temporary_names.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <random>

namespace fretwise {
namespace {

// Leaves room for the prefix, the suffix and a long process id within the
// usual 255-byte limit.
constexpr std::size_t kLongestTargetPart = 160;
constexpr std::size_t kLongestRandomPart = 64;

thread_local PlannedTemporaryNames* planned = nullptr;

std::string Prefix(std::string_view target) {
  return "." + std::string(target.substr(0, kLongestTargetPart)) + ".tmp.";
}

// The dot is let through for names with a count between process id and random part.
bool RandomPartCharacters(std::string_view part) {
  if (part.empty() || part.size() > kLongestRandomPart) return false;
  for (char c : part) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    if (!hex && c != '.') return false;
  }
  return true;
}

}  // namespace

std::string TemporaryFileName(std::string_view target, pid_t pid, std::string_view randomPart) {
  return Prefix(target) + std::to_string(pid) + "." + std::string(randomPart);
}

std::optional<pid_t> TemporaryFileOwner(std::string_view target, std::string_view name) {
  const std::string prefix = Prefix(target);
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  const std::size_t dot = name.find('.');
  if (dot == 0 || dot == std::string_view::npos) return std::nullopt;
  long long pid = 0;
  // For target "a.txt", ".a.txt.tmp.412.9f" gives 412; "41x" fails because parsing stops before
  // the dot. The wide type lets an id too big for pid_t reach the range check below.
  const auto [end, error] = std::from_chars(name.data(), name.data() + dot, pid);
  if (error != std::errc() || end != name.data() + dot) return std::nullopt;
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
  if (!RandomPartCharacters(name.substr(dot + 1))) return std::nullopt;
  return static_cast<pid_t>(pid);
}

std::string NextRandomPart() {
  if (planned != nullptr && planned->next_ < planned->parts_.size()) return planned->parts_[planned->next_++];
  std::random_device random;
  const unsigned long long value = (static_cast<unsigned long long>(random()) << 32) ^ random();
  // Sixteen digits and the final zero.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", value);
  return text;
}

// Plans nest: each remembers the one it hides and its destructor puts that back, so they must end
// in reverse order on the thread that made them.
PlannedTemporaryNames::PlannedTemporaryNames(std::vector<std::string> randomParts)
    : parts_(std::move(randomParts)), outer_(planned) {
  planned = this;
}

PlannedTemporaryNames::~PlannedTemporaryNames() { planned = outer_; }

}  // namespace fretwise
