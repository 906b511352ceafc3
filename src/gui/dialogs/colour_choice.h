#pragma once
#include <array>
#include <optional>

#include "core/platform/colour.h"

class QWidget;

namespace fretwise::gui {

// The colour dialog of the colour commands: Qt's own (never the desktop's), so
// that its sixteen custom colours are customColours, put in before it runs
// and read back after it, whether confirmed or not. It opens fully, on start
// (the commands hand in none: black). The chosen colour when the user confirms.
std::optional<Colour> ChooseColour(QWidget* parent, std::array<Colour, 16>& customColours, Colour start = 0);

}  // namespace fretwise::gui
