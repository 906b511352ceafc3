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

std::string Translated(const char* context, const char* source, const char* comment, int n) {
  if (const TextLookup lookup = installed.load()) return lookup(context, source, comment, n);
  return n >= 0 ? FillCount(source, n) : std::string(source);
}

std::string FillArgs(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    const auto index = static_cast<std::size_t>(next - '1');
    if (text[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      filled += values.begin()[index];
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

}  // namespace fretwise
