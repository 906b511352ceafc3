#include "cli/voicing_text.h"

#include <cstdio>

#include "cli/json_object.h"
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

nlohmann::ordered_json VoicingJson(const VoicingResult& result, bool strict, const NoteList& playList) {
  nlohmann::ordered_json json = ObjectWithRoom(3);
  json["header"] = nlohmann::ordered_json::array();
  for (const std::string& line : HeaderLines(result, strict)) json["header"].push_back(line);
  json["blocks"] = nlohmann::ordered_json::array();
  for (int s = result.StringCount(); s >= LastShownRootString(result); --s) {
    nlohmann::ordered_json block = ObjectWithRoom(3);
    block["root_string"] = s;
    block["title"] = BlockTitle(result, s);
    block["strings"] = nlohmann::ordered_json::array();
    for (int t = 1; t <= result.StringCount(); ++t) {
      nlohmann::ordered_json row = ObjectWithRoom(3);
      row["string"] = t;
      row["label"] = RowLabel(result, s, t);
      row["frets"] = nlohmann::ordered_json::array();
      for (std::string_view cell : RowCells(result, s, t)) {
        if (cell.empty()) {
          row["frets"].push_back(nullptr);
        } else {
          row["frets"].push_back(std::string(cell));
        }
      }
      block["strings"].push_back(std::move(row));
    }
    json["blocks"].push_back(std::move(block));
  }
  json["play_list"] = nlohmann::ordered_json::array();
  for (const std::string& name : PlayListNames(result, playList)) json["play_list"].push_back(name);
  return json;
}

}  // namespace fretwise::cli
