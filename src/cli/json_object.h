#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>

namespace fretwise::cli {

// An empty object with room for its fields. An ordered_json object keeps its
// fields in a vector of pairs with const keys, which it copies, values and
// all, each time it grows: an object filled as it is built copied every
// earlier field, a view's blocks included, for each field added.
inline nlohmann::ordered_json ObjectWithRoom(std::size_t fields) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  object.get_ref<nlohmann::ordered_json::object_t&>().reserve(fields);
  return object;
}

}  // namespace fretwise::cli
