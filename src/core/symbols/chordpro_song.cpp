#include "core/symbols/chordpro_song.h"

#include <algorithm>
#include <array>

namespace fretwise {

namespace {

// The directives that may come before a song's first line of text.
constexpr std::array<std::string_view, 25> kHeaderDirectives{
    "title",    "t",     "subtitle", "st",     "artist", "composer", "lyricist", "arranger", "copyright",
    "album",    "year",  "key",      "time",   "tempo",  "duration", "capo",     "meta",     "sorttitle",
    "new_song", "ns",    "define",   "chord",  "language", "keywords", "tag"};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// "title" of "{title: Song}", "define" of "{define Am ...}"; empty for a line
// that is no directive.
std::string_view DirectiveName(std::string_view line) {
  line = Trimmed(line);
  if (!line.starts_with('{')) return {};
  const std::size_t end = line.find_first_of(": \t}", 1);
  if (end == std::string_view::npos) return {};
  return line.substr(1, end - 1);
}

// What follows the directive name: "Am base-fret ..." of "{define: Am base-fret ...}".
std::string_view DirectiveValue(std::string_view line) {
  line = Trimmed(line);
  const std::size_t end = line.find_first_of(": \t}", 1);
  std::string_view value = line.substr(end);
  if (value.starts_with(':')) value.remove_prefix(1);
  if (value.ends_with('}')) value.remove_suffix(1);
  return Trimmed(value);
}

bool IsHeaderDirective(std::string_view name) {
  return std::find(kHeaderDirectives.begin(), kHeaderDirectives.end(), name) != kHeaderDirectives.end() ||
         name.starts_with("x_");
}

std::vector<std::string_view> Lines(std::string_view song) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < song.size()) {
    std::size_t end = song.find('\n', start);
    end = end == std::string_view::npos ? song.size() : end + 1;
    lines.push_back(song.substr(start, end - start));
    start = end;
  }
  return lines;
}

// A word of a grid line that is no chord: bar lines, repeats, voltas, beats.
bool IsGridMark(std::string_view word) {
  return word.starts_with('|') || word.starts_with(':') ||
         std::all_of(word.begin(), word.end(), [](char c) { return c == '.' || c == '/' || c == '%' || c == '~'; });
}

bool IsNoChord(std::string_view chord) { return chord.empty() || chord == "N.C." || chord == "NC" || chord == "N.C"; }

void Add(std::vector<std::string>& list, std::string_view text) {
  if (std::find(list.begin(), list.end(), text) == list.end()) list.emplace_back(text);
}

}  // namespace

std::string SongTitle(std::string_view song) {
  for (const std::string_view line : Lines(song)) {
    const std::string_view name = DirectiveName(line.ends_with('\n') ? line.substr(0, line.size() - 1) : line);
    if (name == "title" || name == "t") return std::string(DirectiveValue(line.substr(0, line.find('\n'))));
  }
  return {};
}

SongChords ChordsOfSong(std::string_view song) {
  SongChords chords;
  enum class Section { Text, Grid, Tab } section = Section::Text;
  for (const std::string_view raw : Lines(song)) {
    const std::string_view line = Trimmed(raw.ends_with('\n') ? raw.substr(0, raw.size() - 1) : raw);
    if (line.starts_with('#')) continue;
    if (const std::string_view name = DirectiveName(line); !name.empty()) {
      if (name == "start_of_grid" || name == "sog") section = Section::Grid;
      if (name == "start_of_tab" || name == "sot") section = Section::Tab;
      if (name == "end_of_grid" || name == "eog" || name == "end_of_tab" || name == "eot") section = Section::Text;
      if (name == "define" || name == "chord") {
        const std::string_view value = DirectiveValue(line);
        if (const std::string_view defined = value.substr(0, value.find_first_of(" \t")); !defined.empty()) {
          Add(chords.defined, defined);
        }
      }
      continue;
    }
    if (section == Section::Tab) continue;
    if (section == Section::Grid) {
      std::size_t i = 0;
      while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        const std::string_view word = line.substr(start, i - start);
        if (!word.empty() && !IsGridMark(word) && !IsNoChord(word)) Add(chords.used, word);
      }
      continue;
    }
    for (std::size_t open = line.find('['); open != std::string_view::npos; open = line.find('[', open + 1)) {
      const std::size_t close = line.find(']', open + 1);
      if (close == std::string_view::npos) break;
      const std::string_view chord = Trimmed(line.substr(open + 1, close - open - 1));
      if (!IsNoChord(chord) && !chord.starts_with('*')) Add(chords.used, chord);
      open = close;
    }
  }
  return chords;
}

std::string WithLinesAfterHeader(std::string_view song, const std::vector<std::string>& lines) {
  const std::vector<std::string_view> songLines = Lines(song);
  std::size_t after = 0;  // bytes of the song up to the end of its header
  std::size_t offset = 0;
  for (const std::string_view line : songLines) {
    const std::string_view text = Trimmed(line.ends_with('\n') ? line.substr(0, line.size() - 1) : line);
    offset += line.size();
    if (text.empty() || text.starts_with('#')) continue;
    if (!IsHeaderDirective(DirectiveName(text))) break;
    after = offset;
  }
  std::string out(song.substr(0, after));
  if (!out.empty() && out.back() != '\n') out += '\n';
  for (const std::string& line : lines) out += line + '\n';
  out += song.substr(after);
  return out;
}

}  // namespace fretwise
