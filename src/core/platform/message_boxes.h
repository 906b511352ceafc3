#pragma once
#include <string_view>

namespace fretwise {

enum class MessageIcon { None, Stop };

// Modal message boxes with an OK button; tests record the texts instead.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void Show(std::string_view text, std::string_view caption, MessageIcon icon) = 0;
};

}  // namespace fretwise
