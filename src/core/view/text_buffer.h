#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fretwise {

// A text of at most Capacity - 1 bytes held in place, as a fixed buffer of
// the settings file holds it: copied without allocating. A longer text is cut.
template <std::size_t Capacity>
class TextBuffer {
  static_assert(Capacity >= 1 && Capacity <= 256);

 public:
  TextBuffer() = default;
  explicit TextBuffer(std::string_view text) { *this = text; }
  TextBuffer& operator=(std::string_view text) {
    size_ = static_cast<std::uint8_t>(text.size() < Capacity ? text.size() : Capacity - 1);
    text.copy(bytes_.data(), size_);
    return *this;
  }

  std::string_view View() const { return {bytes_.data(), size_}; }
  operator std::string_view() const { return View(); }  // NOLINT(google-explicit-constructor)
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }

  friend bool operator==(const TextBuffer& a, std::string_view b) { return a.View() == b; }

 private:
  std::array<char, Capacity> bytes_{};
  std::uint8_t size_ = 0;
};

}  // namespace fretwise
