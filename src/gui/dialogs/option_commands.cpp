// The option commands: display font, MIDI setup, general options (the spelling
// among them), colours.
// Each changes the settings, writes the changed keys and calls Repaint().
#include <QFontInfo>

#include "core/context.h"
#include "core/settings/option_rules.h"
#include "core/settings/parameter_table.h"
#include "core/settings/parameter_values.h"
#include "core/settings/private_profile.h"
#include "midi_out/device_outputs.h"
#include "gui/app/chord_frame.h"
#include "gui/dialogs/colour_choice.h"
#include "gui/dialogs/font_colour_dialog.h"
#include "gui/dialogs/interval_colours_dialog.h"
#include "gui/dialogs/midi_dialog.h"
#include "gui/dialogs/opt_dialog.h"
#include "gui/view/chord_client.h"
#include "gui/view/display_text.h"
#include "gui/view/qpainter_canvas.h"
#include "gui/view/screen_look.h"

namespace fretwise::gui {

namespace {

void WriteAll(TChordFrame& frame, const SettingWrites& writes) {
  for (const SettingWrite& write : writes) frame.WriteSetting(kParameterSection, write.key, write.value);
}

// A colour command on one setting: the chosen colour is stored and written.
void ChooseSettingColour(TChordFrame& frame, const ParameterKey& key) {
  TSettings& s = frame.Ctx().Settings;
  const std::optional<Colour> chosen = ChooseColour(&frame, s.IntervalColors);
  if (!chosen) return;
  s.*std::get<Colour TSettings::*>(key.field) = *chosen;
  WriteAll(frame, {ColourWrite(key.name, *chosen)});
  frame.Repaint();
}

}  // namespace

void TChordFrame::CmDisplayFont() {
  TSettings& s = Ctx().Settings;
  PrepareFontDialog(s);
  const TFontDialogData& record = s.FontDialogData;
  QWidget& view = *Client()->viewport();

  FontColourDialog dialog(this);
  if (record.flags & TFontDialogData::CF_INITTOLOGFONTSTRUCT) {
    dialog.SetCurrentFont(FontFromDescription(record.description, &view));
  }
  dialog.SetColour(record.colour);
  if (dialog.exec() == QDialog::Accepted) {
    AcceptFontChoice(
        s, {DescriptionOfFont(dialog.CurrentFont(), view), TextBytes(dialog.StyleText()), dialog.CurrentColour()});
    // The face the system actually uses, which may not be the one asked for.
    QPainterCanvas measure(view);
    measure.SelectFont(*s.DisplayFont);
    WriteAll(*this, FontWrites(s, TextBytes(QFontInfo(measure.Font()).family())));
    SetFontMeasures(s, measure.Metrics());
    RaiseSpacingsForFont(s);
  }
  // The font is the view's and the finder's alike: both show it at once.
  RedrawClient();
  Repaint();
}

void TChordFrame::CmMidiSetup() {
  TSettings& s = Ctx().Settings;
  const PrivateProfile& profile = Ctx().Profile;
  const MidiOutputChoice before{ReadParameterText(profile, ParameterKeyNamed("MidiDevice")),
                                ReadParameterText(profile, ParameterKeyNamed("SoundFont"))};
  MidiOutputChoice output = before;
  TMidiDialog dialog(this, s, output, ListDevicePorts());
  if (dialog.exec() != QDialog::Accepted) return;
  WriteAll(*this, MidiSetupWrites(s));
  // The numbers take effect with the next play; nothing to repaint. The
  // output is opened once a run: only a change is written, and said.
  const bool deviceChanged = output.device != before.device;
  const bool fontChanged = output.soundFont != before.soundFont;
  if (deviceChanged) WriteSetting(kParameterSection, "MidiDevice", output.device);
  if (fontChanged) WriteSetting(kParameterSection, "SoundFont", output.soundFont);
  if (deviceChanged || fontChanged) ShowStatus(tr("The MIDI output changes at the next start."));
}

void TChordFrame::CmGeneralOptions() {
  TSettings& s = Ctx().Settings;
  const NoteSpelling spelling = s.Spelling;
  const NoteNotation notation = s.Notation;
  TOptDialog dialog(this, s);
  if (dialog.exec() == QDialog::Accepted) WriteAll(*this, GeneralOptionsWrites(s));
  // Confirmed or not: the spacings must suit the display font (in memory only).
  CheckSpacingsForOptions(s, Ctx().Messages);
  if (s.Spelling != spelling || s.Notation != notation) FollowNoteSettings();
  Repaint();
}

void TChordFrame::CmIntervalColors() {
  TSettings& s = Ctx().Settings;
  // The set the screen shows now is the one edited.
  const bool dark = DarkLook(s.Scheme, TonesOf(Client()->viewport()->palette()));
  std::array<Colour, 16>& colours = dark ? s.DarkIntervalColors : s.IntervalColors;
  IntervalColoursDialog dialog(this, colours, s.Degrees, dark);
  if (dialog.exec() != QDialog::Accepted) return;
  colours = dialog.Colours();
  WriteAll(*this, IntervalColourWrites(s, dark));
  if (dialog.Degrees() != s.Degrees) {
    s.Degrees = dialog.Degrees();
    WriteAll(*this, {ParameterWrite(s, ParameterKeyOf(&TSettings::Degrees))});
  }
  Repaint();
}

void TChordFrame::CmFretColor() { ChooseSettingColour(*this, ParameterKeyOf(&TSettings::FretColor)); }

void TChordFrame::CmStringColor() { ChooseSettingColour(*this, ParameterKeyOf(&TSettings::StringColor)); }

}  // namespace fretwise::gui
