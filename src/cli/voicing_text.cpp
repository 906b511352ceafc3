#include "cli/voicing_text.h"

#include <algorithm>
#include <cstdio>

#include "cli/json_text.h"
#include "core/model/note.h"
#include "core/view/voicing_table.h"

namespace fretwise::cli {

namespace {

// Wide enough for the longest label, "[12]C#4:" and a marker.
constexpr int kLabelWidth = 11;
constexpr int kCellWidth = 3;  // "#11"

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string Cell(std::string_view name) {
  const std::string text = name.empty() ? "-" : std::string(name);
  return std::string(text.size() < kCellWidth ? kCellWidth - text.size() : 0, ' ') + text;
}

}  // namespace

std::string VoicingText(const VoicingResult& result, bool strict) {
  std::string text;
  for (const std::string& line : HeaderLines(result, strict)) text += line + '\n';
  for (int s = result.StringCount(); s >= LastShownRootString(result); --s) {
    text += '\n' + BlockTitle(result, s) + '\n';
    for (int t = 1; t <= result.StringCount(); ++t) {
      std::string line = Padded(RowLabel(result, s, t), kLabelWidth);
      const auto cells = RowCells(result, s, t);
      for (int f = 0; f < kFrets; ++f) {
        line += ' ' + Cell(cells[f]);
        if (f == 0) line += " |";
      }
      text += line + '\n';
    }
  }
  return text;
}

std::string VoicingJson(const VoicingResult& result, bool strict, const NoteList& playList) {
  // About a hundred bytes a string of each block.
  const int blocks = result.StringCount() - LastShownRootString(result) + 1;
  JsonText json(static_cast<std::size_t>(std::max(blocks, 0) * result.StringCount() * 112 + 512));
  WriteVoicingJson(json, result, strict, playList);
  return json.Text();
}

void WriteVoicingJson(JsonText& json, const VoicingResult& result, bool strict, const NoteList& playList) {
  // Scripts read the English names; another notation's follow in "_written" fields of their own.
  constexpr NoteNotation kEnglish = NoteNotation::English;
  const bool written = result.Notation != kEnglish;
  json.BeginObject().Key("header").BeginArray();
  for (const std::string& line : HeaderLines(result, strict, kEnglish)) json.String(line);
  json.EndArray();
  if (written) {
    json.Key("notation").String(NotationName(result.Notation)).Key("header_written").BeginArray();
    for (const std::string& line : HeaderLines(result, strict)) json.String(line);
    json.EndArray();
  }
  json.Key("blocks").BeginArray();
  for (int s = result.StringCount(); s >= LastShownRootString(result); --s) {
    json.BeginObject().Key("root_string").Int(s).Key("title").String(BlockTitle(result, s, kEnglish));
    if (written) json.Key("title_written").String(BlockTitle(result, s));
    json.Key("strings").BeginArray();
    for (int t = 1; t <= result.StringCount(); ++t) {
      json.BeginObject().Key("string").Int(t).Key("label").String(RowLabel(result, s, t, kEnglish));
      if (written) json.Key("label_written").String(RowLabel(result, s, t));
      json.Key("frets").BeginArray();
      for (std::string_view cell : RowCells(result, s, t)) {
        if (cell.empty()) {
          json.Null();
        } else {
          json.String(cell);
        }
      }
      json.EndArray().EndObject();
    }
    json.EndArray().EndObject();
  }
  json.EndArray().Key("play_list").BeginArray();
  for (const std::string& name : PlayListNames(result, playList)) json.String(name);
  json.EndArray();
  if (written) {
    json.Key("play_list_written").BeginArray();
    for (const std::string& name : PlayListNames(result, playList, result.Notation)) json.String(name);
    json.EndArray();
  }
  json.EndObject();
}

}  // namespace fretwise::cli
