#include "core/view/view_look.h"

#include "core/view/colour_blind_set.h"

namespace fretwise {

namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);
// For a dark look asked of a light desktop.
constexpr DesktopTones kOwnDark{MakeColour(35, 38, 41), MakeColour(239, 240, 241)};

// Perceived lightness, 0..255 (the usual luma weights).
int Lightness(Colour c) { return (RedOf(c) * 299 + GreenOf(c) * 587 + BlueOf(c) * 114) / 1000; }

Colour Halfway(Colour a, Colour b) {
  return MakeColour((RedOf(a) + RedOf(b)) / 2, (GreenOf(a) + GreenOf(b)) / 2, (BlueOf(a) + BlueOf(b)) / 2);
}

bool DarkDesktop(const DesktopTones& desktop) { return Lightness(desktop.paper) < Lightness(desktop.ink); }

}  // namespace

bool DarkLook(ColourScheme scheme, const DesktopTones& desktop) {
  switch (scheme) {
    case ColourScheme::Light: return false;
    case ColourScheme::Dark: return true;
    case ColourScheme::System: return DarkDesktop(desktop);
  }
  return false;
}

std::array<Colour, 16> DegreeColoursShown(const TSettings& settings, bool dark) {
  if (settings.Degrees == DegreeColours::ColourBlind) return ColourBlindSet(dark);
  return dark ? settings.DarkIntervalColors : settings.IntervalColors;
}

TSettings PaperSettings(const TSettings& settings) {
  TSettings paper = settings;
  paper.IntervalColors = DegreeColoursShown(settings, false);
  return paper;
}

ViewLook ScreenLook(const TSettings& settings, const DesktopTones& desktop) {
  ViewLook look{kWhite, PaperSettings(settings)};
  if (!DarkLook(settings.Scheme, desktop)) {
    if (settings.Scheme == ColourScheme::System) look.paper = desktop.paper;
    return look;
  }
  const DesktopTones tones = DarkDesktop(desktop) ? desktop : kOwnDark;
  look.paper = tones.paper;
  look.settings.FontColor = tones.ink;
  look.settings.FretColor = Halfway(tones.paper, tones.ink);
  look.settings.IntervalColors = DegreeColoursShown(settings, true);
  return look;
}

}  // namespace fretwise
