#include "gui/app/chord_frame.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QMoveEvent>
#include <QPrinter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>
#include <array>

#include "core/context.h"
#include "core/settings/load_settings.h"
#include "core/settings/option_rules.h"
#include "core/settings/parameter_values.h"
#include "core/settings/tuning_watch.h"
#include "gui/app/chord_app.h"
#include "gui/app/command_ids.h"
#include "gui/finder/chord_find_window.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/view/chord_client.h"
#include "gui/view/combo_selection_list.h"
#include "gui/view/display_text.h"
#include "gui/view/qpainter_canvas.h"

namespace fretwise::gui {

namespace {

struct CommandEntry {
  int id;
  void (TChordFrame::*handler)();
  const char* text;  // the menu text with its mnemonic; the toolbar-only toggles get a short name
  const char* icon;  // resource path of the toolbar glyph, or nullptr
  bool checkable;
};

// The event table: every command the frame answers.
constexpr std::array<CommandEntry, 25> kCommands{{
    {CM_CALCULATE, &TChordFrame::CmCalculate, "&Calculate Voicing", ":/icons/calculate.svg", false},
    {CM_STRICT, &TChordFrame::CmStrict, "STRICT", ":/icons/strict.svg", true},
    {CM_EXIT, &TChordFrame::CmExit, "E&xit", nullptr, false},
    {CM_MIDIPLAY, &TChordFrame::CmMidiPlay, "MIDI play", ":/icons/midi_play.svg", true},
    {CM_DISPLAYFONT, &TChordFrame::CmDisplayFont, "&Display Font ...", nullptr, false},
    {CM_ABOUT, &TChordFrame::CmAbout, "&About Fretwise ...", nullptr, false},
    {CM_MIDISETUP, &TChordFrame::CmMidiSetup, "&MIDI Setup ...", nullptr, false},
    {CM_ARPEGGIO, &TChordFrame::CmArpeggio, "MIDI arpeggio", ":/icons/arpeggio.svg", true},
    {CM_GENERALOPTIONS, &TChordFrame::CmGeneralOptions, "&General Options", nullptr, false},
    {CM_INTERVALCOLORS, &TChordFrame::CmIntervalColors, "&Interval colors ...", nullptr, false},
    {CM_FRETCOLOR, &TChordFrame::CmFretColor, "&Fret color", nullptr, false},
    {CM_STRINGCOLOR, &TChordFrame::CmStringColor, "&String color", nullptr, false},
    {CM_CHORDFINDER, &TChordFrame::CmChordFinder, "Chord &finder ...", nullptr, true},
    {CM_EDITINI, &TChordFrame::CmEditIni, "&Edit INI file ...", nullptr, false},
    {CM_RESCAN, &TChordFrame::CmRescan, "&Rescan INI file", nullptr, false},
    {CM_SHAPES, &TChordFrame::CmShapes, "S&hapes", nullptr, true},
    {CM_SHAPEFINGERS, &TChordFrame::CmShapeFingers, "Finger &numbers in shapes", nullptr, true},
    {CM_LEFTHANDED, &TChordFrame::CmLeftHanded, "&Left-handed", nullptr, true},
    {CM_COLUMNSAUTO, &TChordFrame::CmColumnsAuto, "&Auto", nullptr, true},
    {CM_COLUMNSONE, &TChordFrame::CmColumnsOne, "&One", nullptr, true},
    {CM_PRINT, &TChordFrame::CmPrint, "&Print", ":/icons/print.svg", false},
    {CM_PRINTPREVIEW, &TChordFrame::CmPrintPreview, "Print pre&view", nullptr, false},
    {CM_PRINTERSETUP, &TChordFrame::CmPrinterSetup, "Printer Set&up", nullptr, false},
    {CM_EXPORT, &TChordFrame::CmExport, "Expor&t ...", nullptr, false},
    {CM_COPY, &TChordFrame::CmCopy, "&Copy", nullptr, false},
}};

}  // namespace

TChordFrame::TChordFrame(TChordApp& app, TChordClient* client)
    : app_(app), client_(client), noteOff_(app.Ctx()) {
  setWindowTitle(QStringLiteral("Fretwise"));
  // The view sits in a holder whose margin keeps it clear of an overflowing toolbar.
  auto* holder = new QWidget(this);
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(client_);
  setCentralWidget(holder);
  Ctx().Run.Printing = false;
  Ctx().Run.PageBlocks = 0;

  tuningWatch_.setSingleShot(true);
  connect(&tuningWatch_, &QTimer::timeout, this, &TChordFrame::TuningWatchTick);

  CreateActions();
  GroupColumnsChoice();
}

QPrinter& TChordFrame::Printer() const {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

TChordFrame::~TChordFrame() {
  tuningWatch_.stop();
}

Context& TChordFrame::Ctx() const { return app_.Ctx(); }

void TChordFrame::CreateActions() {
  for (const CommandEntry& entry : kCommands) {
    auto* action = new QAction(QString::fromLatin1(entry.text), this);
    action->setData(entry.id);
    action->setCheckable(entry.checkable);
    const QString hint = CommandHint(entry.id);
    action->setStatusTip(hint);
    action->setToolTip(hint.isEmpty() ? action->iconText() : hint);
    if (entry.icon) {
      action->setIcon(QIcon(QString::fromLatin1(entry.icon)));
      action->setIconVisibleInMenu(false);
    }
    // Every command starts disabled; the enabler switches them on at the first idle moment.
    action->setEnabled(false);
    const auto handler = entry.handler;
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    actions_.emplace(entry.id, action);
  }
  // The button's name alone does not say what it changes.
  Action(CM_STRICT)->setToolTip(QStringLiteral(
      "STRICT on/off: list only chords that hold the root (1), and mark a chord tone only at the "
      "octave its structure places it, not in every octave"));
  // The finder's check mark follows whether the frame holds a finder, not the click.
  connect(Action(CM_CHORDFINDER), &QAction::triggered, this,
          [this] { Action(CM_CHORDFINDER)->setChecked(ChordFinder != nullptr); });
}

QAction* TChordFrame::Action(int id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

QComboBox* TChordFrame::Combo(int id) const {
  const ComboSelectionList* list = nullptr;
  switch (id) {
    case ID_KEYCOMBO: list = keyList_.get(); break;
    case ID_CHORDCOMBO: list = chordList_.get(); break;
    case ID_FRETCOMBO: list = fretList_.get(); break;
    case ID_ROOTSTRINGCOMBO: list = rootStringList_.get(); break;
    case ID_TUNINGCOMBO: list = tuningList_.get(); break;
    default: break;
  }
  return list ? list->Combo() : nullptr;
}

void TChordFrame::UpdateCommandEnabling() {
  const bool midiOpen = Ctx().Run.MidiOut != nullptr;
  for (const auto& [id, action] : actions_) {
    action->setEnabled((id == CM_MIDIPLAY || id == CM_ARPEGGIO) ? midiOpen : true);
  }
}

void TChordFrame::SetupWindow() {
  QPainterCanvas measure(*client_->viewport());
  LoadSettings(Ctx().Profile, Ctx().Settings, measure, Ctx().Messages);
  // A large font from the file would run the labels over each other: the
  // spacings are raised in memory as the font and options commands raise them.
  RaiseSpacingsForFont(Ctx().Settings);
  CheckSpacingsForOptions(Ctx().Settings, nullptr);
  if (capoBox_) {
    const QSignalBlocker asRead(capoBox_);
    capoBox_->setValue(Ctx().Settings.Capo);
  }
  LastTuningName = WatchedTuningName(Ctx().Lists.TuningCombo);
  tuningWatch_.start(kTuningWatchPeriod);
  BuildShapesPanel();
  Action(CM_LEFTHANDED)->setChecked(Ctx().Settings.LeftHanded != 0);
  ShowColumnsChoice();
  QTimer::singleShot(0, this, &TChordFrame::UpdateCommandEnabling);
}

void TChordFrame::RedrawClient() { client_->viewport()->update(); }

void TChordFrame::Repaint() {
  if (ChordFinder) {
    ChordFinder->RepaintAll();
  } else {
    RedrawClient();
  }
  // The diagrams follow the font and the colours too.
  if (shapes_) shapes_->Relayout();
}

void TChordFrame::CloseAllDropDowns() {
  for (SelectionList* list : {Ctx().Lists.KeyCombo, Ctx().Lists.ChordCombo, Ctx().Lists.FretCombo,
                              Ctx().Lists.RootStringCombo, Ctx().Lists.TuningCombo}) {
    if (list) list->CloseDropDown();
  }
}

bool TChordFrame::WriteSetting(std::string_view section, std::string_view key, std::string_view value) {
  if (Ctx().Profile.WriteString(section, key, value)) return true;
  const QString file = QFileInfo(QString::fromStdString(Ctx().Profile.Path().string())).fileName();
  ShowStatus(QStringLiteral("Settings could not be saved to %1.").arg(file));
  return false;
}

bool TChordFrame::WriteParameter(const ParameterKey& key) {
  return WriteSetting(kParameterSection, key.name, ParameterText(Ctx().Settings, key));
}

void TChordFrame::ShowStatus(const QString& text) {
  if (statusBar()) statusBar()->showMessage(text);
}

void TChordFrame::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  CloseAllDropDowns();
}

void TChordFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  CloseAllDropDowns();
}

}  // namespace fretwise::gui
