#include "cli/batch_requests.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/calculated_view.h"
#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/identify_report.h"
#include "cli/json_text.h"
#include "cli/request_line.h"
#include "cli/shape_report.h"
#include "cli/voicing_text.h"
#include "core/settings/named_selection.h"
#include "core/settings/private_profile.h"

namespace fretwise::cli {

namespace {

// The fields of one request: each read once by name and type; what is left
// over is an unknown field.
class Fields {
 public:
  Fields(std::string_view request, RequestLine& line) : request_(request), line_(line) {}

  std::string_view String(std::string_view name) {
    const RequestField& value = Required(name);
    if (value.kind != RequestField::Kind::String) Fail(std::string(name) + " must be a string");
    return value.text;
  }

  int Int(std::string_view name) {
    const RequestField& value = Required(name);
    if (value.kind != RequestField::Kind::Int) Fail(std::string(name) + " must be a whole number");
    if (!value.fits) Fail(std::string(name) + " out of range: " + value.written);
    return value.number;
  }

  // A field that may be left out: fallback then.
  std::string String(std::string_view name, const std::string& fallback) {
    return Find(name) != nullptr ? std::string(String(name)) : fallback;
  }
  int Int(std::string_view name, int fallback) { return Find(name) != nullptr ? Int(name) : fallback; }

  bool Flag(std::string_view name) {
    const RequestField* found = Find(name);
    if (found == nullptr) return false;
    Use(*found);
    if (found->kind != RequestField::Kind::Bool) Fail(std::string(name) + " must be true or false");
    return found->flag;
  }

  // spelling, notation and capo, as --spelling, --notation and --capo give them; left out: as the file says.
  NoteArgs Notes() {
    NoteArgs notes;
    notes.spelling = String("spelling", "");
    notes.notation = String("notation", "");
    if (Find("capo") != nullptr) notes.capo = std::to_string(Int("capo"));
    return notes;
  }

  std::vector<std::string> Strings(std::string_view name) {
    const RequestField& value = Required(name);
    if (value.kind != RequestField::Kind::Strings) Fail(std::string(name) + " must be a list of strings");
    const std::vector<std::string_view> texts = line_.Strings(value);
    return {texts.begin(), texts.end()};
  }

  // After the last field was read: the request names nothing else. Of
  // several, the first by name is the one named.
  void NothingElse() const {
    const RequestField* unknown = nullptr;
    for (std::size_t i = 0; i < line_.Fields().size(); ++i) {
      const RequestField& field = line_.Fields()[i];
      if (!Used(i) && (unknown == nullptr || field.name < unknown->name)) unknown = &field;
    }
    if (unknown != nullptr) Fail("unknown field: " + QuotedName(std::string(unknown->name)));
  }

 private:
  const RequestField* Find(std::string_view name) const {
    for (const RequestField& field : line_.Fields()) {
      if (field.name == name) return &field;
    }
    return nullptr;
  }

  const RequestField& Required(std::string_view name) {
    const RequestField* found = Find(name);
    if (found == nullptr) Fail("missing field: " + std::string(name));
    Use(*found);
    return *found;
  }

  void Use(const RequestField& field) { line_.Use(field); }
  bool Used(std::size_t i) const { return line_.Fields()[i].used; }

  // Puts the request's name in front, as in "voicings: missing field: key".
  [[noreturn]] void Fail(const std::string& message) const {
    throw CliError(2, std::string(request_) + ": " + message);
  }

  std::string_view request_;
  RequestLine& line_;
};

void VoicingsLine(CliSession& session, Fields fields, JsonText& out) {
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
  WriteVoicingJson(out, view.result, view.strict, view.playList);
}

void IdentifyLine(CliSession& session, Fields fields, JsonText& out) {
  const std::string_view tuning = fields.String("tuning");
  const std::vector<std::string> picks = fields.Strings("picks");
  const NoteArgs notes = fields.Notes();
  fields.NothingElse();
  const NoteOverride override(session, notes);
  // The finder looks chords up in the list as the window shows it at start.
  session.SetStrict(false);
  WriteIdentifyJson(out, Identify(session, tuning, picks));
}

void ShapesLine(CliSession& session, Fields fields, JsonText& out) {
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
  WriteShapeJson(out, CalculateShapes(session, request), request.limit);
}

using Request = void (*)(CliSession&, Fields, JsonText&);

// Every request a batch line can make, by the name of its command.
constexpr std::array<std::pair<std::string_view, Request>, 3> kRequests{{
    {"voicings", VoicingsLine},
    {"identify", IdentifyLine},
    {"shapes", ShapesLine},
}};

void Error(std::string& out, std::string_view message) {
  JsonText(out).BeginObject().Key("error").String(message).EndObject();
}

// Built from the table, so a request added there also appears in the error messages: "voicings,
// identify, shapes".
std::string RequestNames() {
  std::string names;
  for (const auto& [name, request] : kRequests) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

// The answer to one line appended to out; a request that fails half way
// leaves only its error.
void Answer(CliSession& session, RequestLine& request, std::string_view line, std::string& out) {
  const std::size_t start = out.size();
  try {
    const RequestLine::Shape shape = request.Read(line);
    if (shape == RequestLine::Shape::NotJson) return Error(out, "not JSON");
    if (shape == RequestLine::Shape::NotOneRequest) {
      return Error(out, "expected an object with one request: " + RequestNames());
    }
    for (const auto& [known, answer] : kRequests) {
      if (known != request.Name()) continue;
      if (shape == RequestLine::Shape::FieldsNotObject) {
        return Error(out, std::string(known) + ": expected an object of fields");
      }
      JsonText json(out);
      return answer(session, Fields(known, request), json);
    }
    return Error(out, "unknown request: " + QuotedName(request.Name()) + " (" + RequestNames() + ")");
  } catch (const std::exception& e) {
    out.resize(start);
    Error(out, e.what());
  }
}

// Longer request lines are refused unread, so that one line cannot take
// memory without bound.
constexpr std::size_t kLongestLine = std::size_t{1} << 20;

// Answers gathered for one write: about twenty views.
class PendingAnswers {
 public:
  explicit PendingAnswers(std::ostream& out) : out_(out) { text_.reserve(kSize + kSize / 4); }
  ~PendingAnswers() { Write(); }
  PendingAnswers(const PendingAnswers&) = delete;
  PendingAnswers& operator=(const PendingAnswers&) = delete;

  std::string& Text() { return text_; }
  void WriteWhenFull() {
    if (text_.size() >= kSize) Write();
  }
  void Write() {
    if (text_.empty()) return;
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    out_.flush();
    text_.clear();
  }

 private:
  static constexpr std::size_t kSize = std::size_t{1} << 16;
  std::ostream& out_;
  std::string text_;
};

// The next line into line, without its end; false at the end of input. A line
// longer than kLongestLine is skipped to its end and comes back as too long.
// Before a read that may wait for more input, the answers so far are
// written, so that a script waiting for one gets it.
bool NextLine(std::istream& in, std::string& line, bool& tooLong, PendingAnswers& answers) {
  line.clear();
  tooLong = false;
  std::streambuf* buffer = in.rdbuf();
  bool any = false;
  for (;;) {
    if (buffer->in_avail() <= 0) answers.Write();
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

std::string AnswerLine(CliSession& session, std::string_view line) {
  RequestLine request;
  std::string answer;
  Answer(session, request, line, answer);
  return answer;
}

void RunBatch(CliSession& session, std::istream& in, std::ostream& out) {
  RequestLine request;
  std::string line;
  PendingAnswers pending(out);
  std::string& answers = pending.Text();
  bool tooLong = false;
  for (std::size_t number = 1; NextLine(in, line, tooLong, pending); ++number) {
    if (tooLong) {
      Error(answers, "line " + std::to_string(number) + " is longer than 1 MiB: not read");
    } else {
      // One look at the settings file serves the whole line.
      const PrivateProfile::ReadScope oneLook(session.Ctx().Profile);
      try {
        session.Refresh();
        Answer(session, request, line, answers);
      } catch (const std::exception& e) {
        Error(answers, e.what());
      }
    }
    answers.push_back('\n');
    pending.WriteWhenFull();
  }
}

}  // namespace fretwise::cli
