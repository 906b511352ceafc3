#pragma once

namespace fretwise {

struct Context;
class Canvas;

// Reads every [Parameter] setting once into ctx.Settings, builds the display
// font description and prepares the font dialog data. The font is measured on
// measure (the view's device); when the canvas cannot select the font the box
// "Font Error" is shown through ctx.Messages and the metrics keep 10 and 15.
void LoadSettings(Context& ctx, Canvas& measure);

}  // namespace fretwise
