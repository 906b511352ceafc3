#pragma once
#include <array>

#include "core/platform/colour.h"
#include "core/settings/settings.h"

namespace fretwise {

// What the desktop's palette offers a view: the paper (Base) and the ink (Text).
struct DesktopTones {
  Colour paper;
  Colour ink;
};

// Whether the screen paints on dark paper with the DarkColor set.
bool DarkLook(ColourScheme scheme, const DesktopTones& desktop);

// The colours one screen paint uses. Light: the paper is the desktop's under
// System and white under Light, the ink, frets and interval colours those of
// the settings. Dark: the desktop's paper and ink (a dark pair of its own on a
// light desktop), frets halfway between them, the DarkColor set.
struct ViewLook {
  Colour paper;
  TSettings settings;  // the settings with the look's colours in place
};
ViewLook ScreenLook(const TSettings& settings, const DesktopTones& desktop);

// The interval colours painted on light or dark paper: the user's own set,
// or the colour-blind set while DegreeColours chooses it.
std::array<Colour, 16> DegreeColoursShown(const TSettings& settings, bool dark);

// The settings a printout or an exported page paints with: white paper, and
// the interval colours of the light set as the screen would show them.
TSettings PaperSettings(const TSettings& settings);

}  // namespace fretwise
