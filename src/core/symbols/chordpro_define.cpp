#include "core/symbols/chordpro_define.h"

#include <algorithm>
#include <charconv>


namespace fretwise {

namespace {

constexpr int kFirstFrets = 5;

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::optional<int> Number(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string DefineDirective(std::string_view name, const Shape& shape, DefineFingers fingers) {
  const int highest = shape.frets.empty() ? 0 : *std::max_element(shape.frets.begin(), shape.frets.end());
  const int base = highest <= kFirstFrets ? 1 : shape.lowestFret;
  std::string text = "{define: " + std::string(name) + " base-fret " + std::to_string(base) + " frets";
  for (const int fret : shape.frets) text += fret < 0 ? " x" : " " + std::to_string(fret == 0 ? 0 : fret - base + 1);
  if (fingers == DefineFingers::Written) {
    text += " fingers";
    for (const int finger : shape.fingers) text += " " + std::to_string(finger);
  }
  return text + "}";
}

std::optional<DefinedChord> ReadDefineDirective(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
  if (!line.starts_with("{define") || !line.ends_with("}")) return std::nullopt;
  std::string_view body = line.substr(7, line.size() - 8);
  if (!body.empty() && body.front() == ':') body.remove_prefix(1);
  const std::vector<std::string_view> words = Words(body);
  if (words.size() < 4 || words[1] != "base-fret" || words[3] != "frets") return std::nullopt;
  DefinedChord chord;
  chord.name = std::string(words[0]);
  const auto base = Number(words[2]);
  if (!base || *base < 1) return std::nullopt;
  chord.baseFret = *base;
  std::size_t i = 4;
  for (; i < words.size() && words[i] != "fingers"; ++i) {
    if (words[i] == "x" || words[i] == "X" || words[i] == "-1" || words[i] == "N") {
      chord.frets.push_back(-1);
      continue;
    }
    const auto fret = Number(words[i]);
    if (!fret || *fret < 0) return std::nullopt;
    chord.frets.push_back(*fret == 0 ? 0 : *fret + chord.baseFret - 1);
  }
  if (chord.frets.empty()) return std::nullopt;
  if (i < words.size()) {
    for (++i; i < words.size(); ++i) {
      const auto finger = words[i] == "-" ? std::optional<int>(0) : Number(words[i]);
      if (!finger || *finger < 0) return std::nullopt;
      chord.fingers.push_back(*finger);
    }
    if (chord.fingers.size() != chord.frets.size()) return std::nullopt;
  }
  return chord;
}

}  // namespace fretwise
