#include "cli/batch_requests.h"

#include <algorithm>
#include <array>
#include <istream>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/calculated_view.h"
#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/identify_report.h"
#include "cli/json_text.h"
#include "cli/shape_report.h"
#include "cli/voicing_text.h"
#include "core/settings/named_selection.h"

namespace fretwise::cli {

namespace {

using Json = nlohmann::json;

// The fields of one request: each read once by name and type; what is left
// over is an unknown field.
class Fields {
 public:
  Fields(std::string_view request, const Json& fields) : request_(request), fields_(fields) {
    if (!fields_.is_object()) Fail("expected an object of fields");
  }

  std::string String(std::string_view name) {
    const Json& value = Required(name);
    if (!value.is_string()) Fail(std::string(name) + " must be a string");
    return value.get<std::string>();
  }

  int Int(std::string_view name) {
    const Json& value = Required(name);
    if (!value.is_number_integer()) Fail(std::string(name) + " must be a whole number");
    // An unsigned number past the signed ones would read as a negative one.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) Fail(std::string(name) + " out of range: " + value.dump());
    return value.get<int>();
  }

  // A field that may be left out: fallback then.
  std::string String(std::string_view name, const std::string& fallback) {
    return fields_.contains(name) ? String(name) : fallback;
  }
  int Int(std::string_view name, int fallback) { return fields_.contains(name) ? Int(name) : fallback; }

  bool Flag(std::string_view name) {
    const auto found = fields_.find(name);
    if (found == fields_.end()) return false;
    used_.emplace_back(name);
    if (!found->is_boolean()) Fail(std::string(name) + " must be true or false");
    return found->get<bool>();
  }

  // spelling, notation and capo, as --spelling, --notation and --capo give them; left out: as the file says.
  NoteArgs Notes() {
    NoteArgs notes;
    notes.spelling = String("spelling", "");
    notes.notation = String("notation", "");
    if (fields_.contains("capo")) notes.capo = std::to_string(Int("capo"));
    return notes;
  }

  std::vector<std::string> Strings(std::string_view name) {
    const Json& value = Required(name);
    if (!value.is_array()) Fail(std::string(name) + " must be a list of strings");
    std::vector<std::string> texts;
    for (const Json& entry : value) {
      if (!entry.is_string()) Fail(std::string(name) + " must be a list of strings");
      texts.push_back(entry.get<std::string>());
    }
    return texts;
  }

  // After the last field was read: the request names nothing else.
  void NothingElse() const {
    for (const auto& [name, value] : fields_.items()) {
      if (std::find(used_.begin(), used_.end(), name) == used_.end()) Fail("unknown field: " + QuotedName(name));
    }
  }

 private:
  const Json& Required(std::string_view name) {
    const auto found = fields_.find(name);
    if (found == fields_.end()) Fail("missing field: " + std::string(name));
    used_.emplace_back(name);
    return *found;
  }

  [[noreturn]] void Fail(const std::string& message) const {
    throw CliError(2, std::string(request_) + ": " + message);
  }

  std::string_view request_;
  const Json& fields_;
  std::vector<std::string> used_;
};

std::string VoicingsLine(CliSession& session, Fields fields) {
  SelectionArgs selection;
  selection.symbol = fields.String("symbol", "");
  if (selection.symbol.empty()) {
    selection.key = fields.String("key");
    selection.chord = fields.String("chord");
  }
  selection.tuning = fields.String("tuning");
  selection.fd = fields.Int("fd");
  selection.rs = fields.Int("rs");
  const bool strict = fields.Flag("strict");
  const NoteArgs notes = fields.Notes();
  fields.NothingElse();
  const NoteOverride override(session, notes);
  const CalculatedView view = CalculateView(session, selection, strict);
  return VoicingJson(view.result, view.strict, view.playList);
}

std::string IdentifyLine(CliSession& session, Fields fields) {
  const std::string tuning = fields.String("tuning");
  const std::vector<std::string> picks = fields.Strings("picks");
  const NoteArgs notes = fields.Notes();
  fields.NothingElse();
  const NoteOverride override(session, notes);
  // The finder looks chords up in the list as the window shows it at start.
  session.SetStrict(false);
  return IdentifyJson(Identify(session, tuning, picks));
}

std::string ShapesLine(CliSession& session, Fields fields) {
  ShapeRequest request;
  request.symbol = fields.String("symbol", "");
  if (request.symbol.empty()) {
    request.key = fields.String("key");
    request.chord = fields.String("chord");
  }
  request.tuning = fields.String("tuning");
  request.strict = fields.Flag("strict");
  request.bass = fields.String("bass", request.bass);
  request.maxSpan = fields.Int("max-span", request.maxSpan);
  request.maxFret = fields.Int("max-fret", request.maxFret);
  const int limit = fields.Int("limit", 12);
  if (limit < 0) throw CliError(2, "shapes: limit must not be negative");
  const NoteArgs notes = fields.Notes();
  fields.NothingElse();
  const NoteOverride override(session, notes);
  request.limit = static_cast<std::size_t>(limit);
  return ShapeJson(CalculateShapes(session, request), request.limit);
}

using Request = std::string (*)(CliSession&, Fields);

// Every request a batch line can make, by the name of its command.
constexpr std::array<std::pair<std::string_view, Request>, 3> kRequests{{
    {"voicings", VoicingsLine},
    {"identify", IdentifyLine},
    {"shapes", ShapesLine},
}};

std::string Error(std::string_view message) {
  JsonText error;
  error.BeginObject().Key("error").String(message).EndObject();
  return error.Text();
}

std::string RequestNames() {
  std::string names;
  for (const auto& [name, request] : kRequests) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

}  // namespace

std::string AnswerLine(CliSession& session, std::string_view line) {
  try {
    const Json parsed = Json::parse(line.begin(), line.end(), nullptr, false);
    if (parsed.is_discarded()) return Error("not JSON");
    if (!parsed.is_object() || parsed.size() != 1) {
      return Error("expected an object with one request: " + RequestNames());
    }
    const auto entry = parsed.begin();
    const std::string& name = entry.key();
    const Json& fields = entry.value();
    for (const auto& [known, request] : kRequests) {
      if (known == name) return request(session, Fields(known, fields));
    }
    return Error("unknown request: " + QuotedName(name) + " (" + RequestNames() + ")");
  } catch (const std::exception& e) {
    return Error(e.what());
  }
}

namespace {

// Longer request lines are refused unread, so that one line cannot take
// memory without bound.
constexpr std::size_t kLongestLine = std::size_t{1} << 20;

// The next line into line, without its end; false at the end of input. A line
// longer than kLongestLine is skipped to its end and comes back as too long.
bool NextLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::streambuf* buffer = in.rdbuf();
  bool any = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) return any;
    any = true;
    if (c == '\n') return true;
    if (tooLong) continue;
    if (line.size() == kLongestLine) {
      tooLong = true;
      std::string().swap(line);
      continue;
    }
    line.push_back(static_cast<char>(c));
  }
}

}  // namespace

void RunBatch(CliSession& session, std::istream& in, std::ostream& out) {
  std::string line;
  bool tooLong = false;
  for (std::size_t number = 1; NextLine(in, line, tooLong); ++number) {
    std::string answer;
    try {
      if (tooLong) {
        answer = Error("line " + std::to_string(number) + " is longer than 1 MiB: not read");
      } else {
        session.Refresh();
        answer = AnswerLine(session, line);
      }
    } catch (const std::exception& e) {
      answer = Error(e.what());
    }
    out << answer << '\n' << std::flush;
  }
}

}  // namespace fretwise::cli
