#include "cli/request_line.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace fretwise::cli {

namespace {

using Json = nlohmann::json;

// The plain shape, one byte at a time; any step that fails sends the line to
// the library, which then says what is wrong with it, if anything.
class PlainCursor {
 public:
  explicit PlainCursor(std::string_view line) : at_(line.data()), end_(line.data() + line.size()) {}

  void SkipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\r' || *at_ == '\n')) ++at_;
  }
  bool AtEnd() {
    SkipSpace();
    return at_ == end_;
  }
  bool Take(char c) {
    SkipSpace();
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }
  bool Peek(char c) {
    SkipSpace();
    return at_ != end_ && *at_ == c;
  }

  // Printable ASCII without quotes or backslashes: the bytes are the value.
  bool String(std::string_view& text) {
    if (!Take('"')) return false;
    const char* start = at_;
    while (at_ != end_ && *at_ != '"') {
      const auto c = static_cast<unsigned char>(*at_);
      if (c < 0x20 || c >= 0x7F || c == '\\') return false;
      ++at_;
    }
    if (at_ == end_) return false;
    text = std::string_view(start, static_cast<std::size_t>(at_ - start));
    ++at_;
    return true;
  }

  // Up to nine digits, so that it fits; no leading zero, no "-0", no
  // fraction or exponent.
  bool Number(int& value) {
    SkipSpace();
    const bool negative = at_ != end_ && *at_ == '-';
    const char* digits = at_ + (negative ? 1 : 0);
    const char* stop = digits;
    while (stop != end_ && *stop >= '0' && *stop <= '9') ++stop;
    const auto count = stop - digits;
    if (count == 0 || count > 9 || (*digits == '0' && (count > 1 || negative))) return false;
    if (stop != end_ && (*stop == '.' || *stop == 'e' || *stop == 'E')) return false;
    int magnitude = 0;
    for (const char* d = digits; d != stop; ++d) magnitude = magnitude * 10 + (*d - '0');
    value = negative ? -magnitude : magnitude;
    at_ = stop;
    return true;
  }

  bool Word(std::string_view word) {
    SkipSpace();
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  char Next() {
    SkipSpace();
    return at_ == end_ ? '\0' : *at_;
  }

 private:
  const char* at_;
  const char* end_;
};

}  // namespace

struct RequestLine::Parsed {
  Json json;
};

RequestLine::RequestLine() : parsed_(std::make_unique<Parsed>()) {}
RequestLine::~RequestLine() = default;

RequestLine::Shape RequestLine::Read(std::string_view line) {
  fields_.clear();
  strings_.clear();
  if (ReadPlain(line)) return Shape::Request;
  fields_.clear();
  strings_.clear();
  return ReadParsed(line);
}

bool RequestLine::ReadPlain(std::string_view line) {
  PlainCursor in(line);
  if (!in.Take('{') || !in.String(name_) || !in.Take(':') || !in.Take('{')) return false;
  if (!in.Take('}')) {
    do {
      RequestField field;
      if (!in.String(field.name) || !in.Take(':')) return false;
      switch (in.Next()) {
        case '"':
          field.kind = RequestField::Kind::String;
          if (!in.String(field.text)) return false;
          break;
        case 't':
        case 'f':
          field.kind = RequestField::Kind::Bool;
          field.flag = in.Next() == 't';
          if (!in.Word(field.flag ? "true" : "false")) return false;
          break;
        case '[':
          in.Take('[');
          field.kind = RequestField::Kind::Strings;
          field.first = strings_.size();
          if (!in.Take(']')) {
            do {
              if (!in.String(strings_.emplace_back())) return false;
            } while (in.Take(','));
            if (!in.Take(']')) return false;
          }
          field.count = strings_.size() - field.first;
          break;
        default:
          field.kind = RequestField::Kind::Int;
          if (!in.Number(field.number)) return false;
      }
      // The library keeps one of twice-named fields: it says which.
      if (std::any_of(fields_.begin(), fields_.end(), [&](const RequestField& f) { return f.name == field.name; })) {
        return false;
      }
      fields_.push_back(std::move(field));
    } while (in.Take(','));
    if (!in.Take('}')) return false;
  }
  return in.Take('}') && in.AtEnd();
}

RequestLine::Shape RequestLine::ReadParsed(std::string_view line) {
  Json& parsed = parsed_->json;
  parsed = Json::parse(line.begin(), line.end(), nullptr, false);
  if (parsed.is_discarded()) return Shape::NotJson;
  if (!parsed.is_object() || parsed.size() != 1) return Shape::NotOneRequest;
  const auto entry = parsed.begin();
  name_ = entry.key();
  if (!entry->is_object()) return Shape::FieldsNotObject;
  for (const auto& [name, value] : entry->items()) {
    RequestField& field = fields_.emplace_back();
    field.name = name;
    if (value.is_string()) {
      field.kind = RequestField::Kind::String;
      field.text = value.get_ref<const std::string&>();
    } else if (value.is_number_integer()) {
      field.kind = RequestField::Kind::Int;
      // An unsigned number past the signed ones would read as a negative one.
      field.fits = value.is_number_unsigned()
                       ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                       : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                             value.get<std::int64_t>() <= std::numeric_limits<int>::max();
      if (field.fits) {
        field.number = value.get<int>();
      } else {
        field.written = value.dump();
      }
    } else if (value.is_boolean()) {
      field.kind = RequestField::Kind::Bool;
      field.flag = value.get<bool>();
    } else if (value.is_array() && std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_string(); })) {
      field.kind = RequestField::Kind::Strings;
      field.first = strings_.size();
      for (const Json& text : value) strings_.emplace_back(text.get_ref<const std::string&>());
      field.count = value.size();
    }
  }
  return Shape::Request;
}

}  // namespace fretwise::cli
