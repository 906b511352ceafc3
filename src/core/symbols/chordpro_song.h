#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace fretwise {

// What a ChordPro song names: each distinct text once, in order of first use.
struct SongChords {
  // [Am7] in lyrics lines and the chords of grid lines (between
  // {start_of_grid} and {end_of_grid}); not N.C., [*annotations], bar lines,
  // nor anything in directives, comments and tabs.
  std::vector<std::string> used;
  // The names of its {define} and {chord} directives.
  std::vector<std::string> defined;
};
SongChords ChordsOfSong(std::string_view song);

// The value of the song's first {title} or {t} directive; empty without one.
std::string SongTitle(std::string_view song);

// The song with lines (each without its line end) put after its header:
// the leading run of metadata directives ({title}, {artist}, {key}, {capo},
// {meta}, {define} ...), comments and blank lines; at the top when there is
// none. Every byte of the song is kept.
std::string WithLinesAfterHeader(std::string_view song, const std::vector<std::string>& lines);

}  // namespace fretwise
