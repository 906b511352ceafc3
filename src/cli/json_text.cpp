#include "cli/json_text.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace fretwise::cli {

JsonText::JsonText(std::string& out, int indent) : text_(&out), start_(out.size()), indent_(indent) {
  at_ = end_ = out.data() + out.size();
}

JsonText::JsonText(std::size_t room, int indent) : text_(&own_), indent_(indent) {
  own_.reserve(room);
  at_ = end_ = own_.data();
}

JsonText& JsonText::Int(std::int64_t value) {
  Separate();
  Room(24);
  at_ = std::to_chars(at_, end_, value).ptr;
  return *this;
}

void JsonText::NewLine(int depth) {
  Put('\n');
  const auto spaces = static_cast<std::size_t>(depth * indent_);
  Room(spaces);
  at_ = std::fill_n(at_, spaces, ' ');
}

void JsonText::Escaped(std::string_view text) {
  // Escapes and byte checks are the library's own, so the two never differ.
  Put(nlohmann::ordered_json(std::string(text)).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void JsonText::Grow(std::size_t bytes) {
  const std::size_t used = static_cast<std::size_t>(at_ - text_->data());
  // std::string grows its capacity by doubling; the room is zeroed when it
  // is made, so it grows by what this value has written so far, from a small
  // answer's size.
  text_->resize(used + std::max({bytes, std::size_t{512}, used - start_}));
  at_ = text_->data() + used;
  end_ = text_->data() + text_->size();
}

void JsonText::Trim() {
  const std::size_t used = static_cast<std::size_t>(at_ - text_->data());
  text_->resize(used);
  at_ = end_ = text_->data() + used;
}

}  // namespace fretwise::cli
