#pragma once

namespace fretwise {

class Canvas;
class MessageBoxes;
class PrivateProfile;
struct TSettings;

// Reads every [Parameter] setting once into settings, builds the display font
// description and prepares the font dialog data. The font is measured on
// measure (the view's device); when the canvas cannot select the font the box
// "Font Error" is shown through messages (when there are any) and the metrics
// keep 10 and 15.
void LoadSettings(const PrivateProfile& profile, TSettings& settings, Canvas& measure, MessageBoxes* messages);

}  // namespace fretwise
