#include "core/settings/load_settings.h"

#include <string>

#include "core/context.h"
#include "core/platform/canvas.h"
#include "core/settings/option_rules.h"
#include "core/settings/parameter_values.h"

namespace fretwise {

void LoadSettings(Context& ctx, Canvas& measure) {
  const PrivateProfile& profile = ctx.Profile;
  const PrivateProfile::ReadScope oneLook(profile);
  TSettings& s = ctx.Settings;
  const std::vector<ParameterProblem> problems = ReadParameters(profile, s);

  // The style text plays no part here: the display font starts upright and of normal weight.
  FontDescription font;
  font.face = ReadParameterText(profile, ParameterKeyNamed("FontName"));
  font.height = ReadParameterNumber(profile, ParameterKeyNamed("FontSize"));
  s.DisplayFont = font;

  if (measure.SelectFont(font)) {
    TFontDialogData& dialog = s.FontDialogData;
    dialog.Prepare(s.FontColor);
    dialog.flags |= TFontDialogData::CF_INITTOLOGFONTSTRUCT;
    dialog.description = font;

    const FontMetrics metrics = measure.Metrics();
    s.LineHeight = static_cast<std::int16_t>(metrics.height + metrics.externalLeading);
    s.CharWidth = static_cast<std::int16_t>(metrics.averageCharWidth);
  } else if (ctx.Messages != nullptr) {
    ctx.Messages->Show("Font Error", "", MessageIcon::None);
  }

  // A value replaced is said as the option dialogs say what they adjust; the
  // others only read as their default (check reports them).
  if (ctx.Messages == nullptr) return;
  for (const ParameterProblem& problem : problems) {
    if (problem.said == Said::AtStart) ctx.Messages->Show(problem.message, kGeneralOptionsCaption, MessageIcon::None);
  }
}

}  // namespace fretwise
