#include "core/settings/load_settings.h"

#include <string>

#include "core/platform/canvas.h"
#include "core/platform/message_boxes.h"
#include "core/settings/private_profile.h"
#include "core/settings/option_rules.h"
#include "core/settings/parameter_values.h"

namespace fretwise {

void LoadSettings(const PrivateProfile& profile, TSettings& s, Canvas& measure, MessageBoxes* messages) {
  const PrivateProfile::ReadScope oneLook(profile);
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
  } else if (messages != nullptr) {
    messages->Show(Translated("Options", "Font Error"), "", MessageIcon::None);
  }

  // A value replaced is said as the option dialogs say what they adjust; the
  // others only read as their default (check reports them).
  if (messages == nullptr) return;
  const std::string caption = Translated("Options", kGeneralOptionsCaption.data());
  for (const ParameterProblem& problem : problems) {
    if (problem.said == Said::AtStart) messages->Show(problem.message, caption, MessageIcon::None);
  }
}

}  // namespace fretwise
