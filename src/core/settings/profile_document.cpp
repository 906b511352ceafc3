#include "core/settings/profile_document.h"

#include <algorithm>

#include "core/model/ascii_case.h"
#include "core/model/tokens.h"

namespace fretwise {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsComment(std::string_view trimmed) {
  return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// "[name]" -> name; a header without "]" runs to the end of the line.
std::string_view HeaderName(std::string_view trimmed) {
  std::string_view inner = trimmed.substr(1);
  inner = inner.substr(0, inner.find(']'));
  return TrimBlanks(inner);
}

}  // namespace

std::size_t NameHash::operator()(std::string_view name) const {
  std::size_t hash = 14695981039346656037ull;
  for (char c : name) {
    // Folding first gives "Capo" and "CAPO" one hash, which the tables need because NameEqual
    // takes them as equal.
    hash ^= static_cast<unsigned char>(FoldCase(c));
    hash *= 1099511628211ull;
  }
  return hash;
}

bool NameEqual::operator()(std::string_view a, std::string_view b) const noexcept {
  return EqualIgnoringCase(a, b);
}

ProfileDocument::ProfileDocument(std::string text) : text_(std::move(text)) { Parse(); }

std::string_view ProfileDocument::LineText(const Line& line) const {
  return std::string_view(text_).substr(line.begin, line.length);
}

void ProfileDocument::Parse() {
  const std::string_view all(text_);
  bodyBegin_ = all.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;

  bool styleKnown = false;
  for (std::size_t pos = bodyBegin_; pos < all.size();) {
    // A line ends at LF, CRLF or a CR alone (the old Macintosh files).
    const std::size_t breakAt = all.find_first_of("\r\n", pos);
    Line line{pos, 0, 0};
    if (breakAt == std::string_view::npos) {
      line.length = all.size() - pos;
    } else {
      line.length = breakAt - pos;
      const bool crlf = all[breakAt] == '\r' && breakAt + 1 < all.size() && all[breakAt + 1] == '\n';
      line.end = crlf ? 2 : 1;
      if (!styleKnown) {
        lineEnd_ = crlf ? "\r\n" : all[breakAt] == '\r' ? "\r" : "\n";
        styleKnown = true;
      }
    }
    lines_.push_back(line);
    pos = line.begin + line.length + line.end;
    if (line.end == 0) break;
  }

  Section* current = nullptr;
  bool firstBlock = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view raw = LineText(lines_[i]);
    const std::string_view trimmed = TrimBlanks(raw);
    if (trimmed.empty() || IsComment(trimmed)) continue;
    if (trimmed.front() == '[') {
      const std::string_view name = HeaderName(trimmed);
      const auto [it, added] = sectionIndex_.try_emplace(name, sections_.size());
      if (added) {
        sections_.push_back(Section{i, i, {}, {}});
      }
      current = &sections_[it->second];
      firstBlock = added;
      continue;
    }
    const std::size_t equals = raw.find('=');
    if (current == nullptr || equals == std::string_view::npos) continue;
    const std::string_view name = TrimBlanks(raw.substr(0, equals));
    if (name.empty()) continue;
    if (firstBlock) current->lastEntryLine = i;
    const std::string_view rest = raw.substr(equals + 1);
    std::size_t lead = 0;
    while (lead < rest.size() && IsBlank(rest[lead])) ++lead;
    const std::string_view value = TrimBlanks(rest);
    const std::size_t valueBegin = lines_[i].begin + equals + 1 + lead;
    const auto [entry, added] =
        current->entries.try_emplace(name, Entry{i, valueBegin, value.size(), value});
    if (added) current->names.push_back(name);
  }
}

// A key with nothing after "=" gives an empty view, not nullopt. The view points into text_ and
// must not outlive the document.
std::optional<std::string_view> ProfileDocument::Find(std::string_view section,
                                                      std::string_view key) const {
  const auto s = sectionIndex_.find(TrimBlanks(section));
  if (s == sectionIndex_.end()) return std::nullopt;
  const auto& entries = sections_[s->second].entries;
  const auto e = entries.find(TrimBlanks(key));
  if (e == entries.end()) return std::nullopt;
  return e->second.value;
}

const std::vector<std::string_view>* ProfileDocument::Keys(std::string_view section) const {
  const auto s = sectionIndex_.find(TrimBlanks(section));
  return s == sectionIndex_.end() ? nullptr : &sections_[s->second].names;
}

std::string ProfileDocument::WithValue(std::string_view section, std::string_view key,
                                       std::string_view value) const {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  std::string out;
  out.reserve(text_.size() + section.size() + key.size() + value.size() + 8);

  const auto s = sectionIndex_.find(section);
  if (s != sectionIndex_.end()) {
    const Section& found = sections_[s->second];
    const auto e = found.entries.find(key);
    if (e != found.entries.end()) {
      // Only the value bytes change; the name, the blanks and the line end stay.
      out.append(text_, 0, e->second.valueBegin);
      out.append(value);
      out.append(text_, e->second.valueBegin + e->second.valueLength);
      return out;
    }
    const Line& after = lines_[found.lastEntryLine];
    const std::size_t insertAt = after.begin + after.length + after.end;
    out.append(text_, 0, insertAt);
    // An unterminated last line must be closed first, or the key would join it.
    if (after.end == 0) out.append(NewLineEnd());
    out.append(key).append("=").append(value).append(NewLineEnd());
    out.append(text_, insertAt);
    return out;
  }

  out = text_;
  if (!lines_.empty()) {
    if (lines_.back().end == 0) out.append(NewLineEnd());
    // An empty line sets the new section apart, unless the last line is already blank.
    if (!TrimBlanks(LineText(lines_.back())).empty()) out.append(NewLineEnd());
  }
  out.append("[").append(section).append("]").append(NewLineEnd());
  out.append(key).append("=").append(value).append(NewLineEnd());
  return out;
}

bool PlaceableEntry(std::string_view section, std::string_view key, std::string_view value) {
  // A NUL byte would make the whole file read as no text (see ForeignEncoding).
  const auto breaks = [](std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
  };
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  if (section.empty() || key.empty()) return false;
  if (breaks(section) || breaks(key) || breaks(value)) return false;
  if (section.find(']') != std::string_view::npos) return false;
  if (key.find('=') != std::string_view::npos) return false;
  return key.front() != '[' && !IsComment(key);
}

}  // namespace fretwise
