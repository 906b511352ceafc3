#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fretwise::cli {

// One field of a batch request, as far as the requests tell its kinds apart.
struct RequestField {
  enum class Kind { String, Int, Bool, Strings, Other };
  std::string_view name;
  Kind kind = Kind::Other;
  std::string_view text;  // String
  int number = 0;         // Int that fits an int
  bool fits = true;       // Int: false when past an int's range; written then holds it
  std::string written;
  bool flag = false;                      // Bool
  std::size_t first = 0, count = 0;      // Strings: RequestLine::Strings(field)
  bool used = false;                      // read by the request
};

// A batch line read as {"request": {fields}}. Lines of the plain shape the
// scripts write (strings of printable ASCII without escapes, whole numbers
// that fit an int, true, false, lists of such strings) are read in place;
// any other line goes through the JSON library, so that both give the same
// fields, and the same errors, for the same request. The texts point into the
// line or into the reader's parse: both stay while the fields are used.
class RequestLine {
 public:
  enum class Shape { Request, NotJson, NotOneRequest, FieldsNotObject };

  RequestLine();
  ~RequestLine();
  RequestLine(const RequestLine&) = delete;
  RequestLine& operator=(const RequestLine&) = delete;

  Shape Read(std::string_view line);

  std::string_view Name() const { return name_; }
  // In the library's order of names for a line it parsed, else the line's;
  // no name twice.
  const std::vector<RequestField>& Fields() const { return fields_; }
  // Marks one of Fields() as read.
  void Use(const RequestField& field) { fields_[static_cast<std::size_t>(&field - fields_.data())].used = true; }
  std::vector<std::string_view> Strings(const RequestField& field) const {
    return {strings_.begin() + static_cast<std::ptrdiff_t>(field.first),
            strings_.begin() + static_cast<std::ptrdiff_t>(field.first + field.count)};
  }

 private:
  bool ReadPlain(std::string_view line);
  Shape ReadParsed(std::string_view line);

  struct Parsed;
  std::unique_ptr<Parsed> parsed_;
  std::string_view name_;
  std::vector<RequestField> fields_;
  std::vector<std::string_view> strings_;
};

}  // namespace fretwise::cli
