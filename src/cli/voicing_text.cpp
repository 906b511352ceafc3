#include "cli/voicing_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>

#include "cli/json_text.h"
#include "core/model/note.h"
#include "core/view/voicing_table.h"

namespace fretwise::cli {

namespace {

// Wide enough for the longest label, "[12]C#4:" and a marker.
constexpr int kLabelWidth = 11;
constexpr int kCellWidth = 3;  // "#11"

// Text already at or over the width comes back uncut, so a longer label would push its row to the
// right.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Right-aligns in three columns: "5" gets two spaces before it, an empty name becomes "-" with
// two, and "#11" gets none. Testing the size first keeps the unsigned subtraction from wrapping on
// longer names.
std::string Cell(std::string_view name) {
  const std::string text = name.empty() ? "-" : std::string(name);
  return std::string(text.size() < kCellWidth ? kCellWidth - text.size() : 0, ' ') + text;
}

// The JSON of a cell, in a slot of fixed size so that a row is copied slot
// by slot: a view has hundreds of cells, from two dozen names.
struct CellJson {
  std::array<char, 8> text{};
  std::size_t size = 0;
};

// The cell of each interval code, null for none, made once.
const CellJson& CellOf(IntervalCode code) {
  static const auto cells = [] {
    std::array<CellJson, TNote::kMaxInterval + 2> json;
    const TNote note;
    for (int v = -1; v <= TNote::kMaxInterval; ++v) {
      JsonText text;
      const std::string& written = text.StringOrNull(note.IntervalName(static_cast<IntervalCode>(v))).Text();
      CellJson& cell = json[static_cast<std::size_t>(v + 1)];
      cell.size = std::min(written.size(), cell.text.size());
      std::copy_n(written.begin(), cell.size, cell.text.begin());
    }
    return json;
  }();
  return cells[code < 0 || code > TNote::kMaxInterval ? 0 : static_cast<std::size_t>(code + 1)];
}

// The frets array of a row, as RowCells names its cells.
void WriteRow(JsonText& json, const FretRow& row) {
  std::array<char, kFrets * 9 + 2> text;
  char* out = text.data();
  *out++ = '[';
  for (std::size_t f = 0; f < row.size(); ++f) {
    if (f > 0) *out++ = ',';
    const CellJson& cell = CellOf(row[f]);
    std::memcpy(out, cell.text.data(), cell.text.size());
    out += cell.size;
  }
  *out++ = ']';
  json.Raw(std::string_view(text.data(), static_cast<std::size_t>(out - text.data())));
}

}  // namespace

std::string VoicingText(const VoicingResult& result, bool strict) {
  std::string text;
  for (const std::string& line : HeaderLines(result, strict)) text += line + '\n';
  const OpenNoteTexts openNotes(result, result.Notation);
  for (int s = result.StringCount(); s >= LastShownRootString(result); --s) {
    text += '\n' + BlockTitle(s, openNotes) + '\n';
    for (int t = 1; t <= result.StringCount(); ++t) {
      std::string line = Padded(RowLabel(result, s, t, openNotes), kLabelWidth);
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
  const OpenNoteTexts english(result, kEnglish);
  std::optional<OpenNoteTexts> inNotation;
  if (written) inNotation.emplace(result, result.Notation);
  for (int s = result.StringCount(); s >= LastShownRootString(result); --s) {
    json.BeginObject().Key("root_string").Int(s).Key("title").String(BlockTitle(s, english));
    if (written) json.Key("title_written").String(BlockTitle(s, *inNotation));
    json.Key("strings").BeginArray();
    for (int t = 1; t <= result.StringCount(); ++t) {
      json.BeginObject().Key("string").Int(t).Key("label").String(RowLabel(result, s, t, english));
      if (written) json.Key("label_written").String(RowLabel(result, s, t, *inNotation));
      WriteRow(json.Key("frets"), RowOf(result, s, t));
      json.EndObject();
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
