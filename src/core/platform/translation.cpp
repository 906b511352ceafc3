#include "core/platform/translation.h"

#include <atomic>

namespace fretwise {

namespace {

std::atomic<TextLookup> installed{nullptr};

std::string FillCount(std::string_view text, int n) {
  std::string filled;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%' && at + 1 < text.size() && text[at + 1] == 'n') {
      filled += std::to_string(n);
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

}  // namespace

void InstallTextLookup(TextLookup lookup) { installed.store(lookup); }

TextLookup InstalledTextLookup() { return installed.load(); }

std::string Translated(const char* context, const char* source, const char* comment, int n) {
  if (const TextLookup lookup = installed.load()) return lookup(context, source, comment, n);
  return n >= 0 ? FillCount(source, n) : std::string(source);
}

std::string FillArgs(std::string_view text, std::initializer_list<std::string_view> values) {
  std::size_t size = text.size();
  for (const std::string_view value : values) size += value.size();
  std::string filled;
  filled.reserve(size);
  // The text between markers is copied a run at a time: the views' texts are
  // filled for every block of every answer.
  std::size_t from = 0;
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    const auto index = static_cast<std::size_t>(next - '1');
    if (next < '1' || next > '9' || index >= values.size()) continue;
    filled.append(text, from, at - from);
    filled += values.begin()[index];
    from = at + 2;
    ++at;
  }
  filled.append(text, from);
  return filled;
}

}  // namespace fretwise
