#include "gui/app/chord_frame.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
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
#include "gui/view/chord_client.h"
#include "gui/view/combo_selection_list.h"
#include "gui/view/display_text.h"
#include "gui/view/qpainter_canvas.h"

namespace fretwise::gui {

namespace {

using CommandHandler = void (*)(TChordFrame&);

struct CommandEntry {
  int id;
  CommandHandler handler;
  const char* text;  // the menu text with its mnemonic; the toolbar-only toggles get a short name
  const char* icon;  // resource path of the toolbar glyph, or nullptr
  bool checkable;
};

// The event table: every command the frame answers, by the frame or its parts.
constexpr std::array<CommandEntry, 30> kCommands{{
    {CM_CALCULATE, [](TChordFrame& f) { f.CmCalculate(); }, QT_TRANSLATE_NOOP("Commands", "&Calculate Voicing"),
     ":/icons/calculate.svg", false},
    {CM_STRICT, [](TChordFrame& f) { f.CmStrict(); }, QT_TRANSLATE_NOOP("Commands", "STRICT"), ":/icons/strict.svg",
     true},
    {CM_EXIT, [](TChordFrame& f) { f.CmExit(); }, QT_TRANSLATE_NOOP("Commands", "E&xit"), nullptr, false},
    {CM_MIDIPLAY, [](TChordFrame& f) { f.Midi().CmMidiPlay(); }, QT_TRANSLATE_NOOP("Commands", "MIDI play"),
     ":/icons/midi_play.svg", true},
    {CM_DISPLAYFONT, [](TChordFrame& f) { f.CmDisplayFont(); }, QT_TRANSLATE_NOOP("Commands", "&Display Font ..."),
     nullptr, false},
    {CM_ABOUT, [](TChordFrame& f) { f.CmAbout(); }, QT_TRANSLATE_NOOP("Commands", "&About Fretwise ..."), nullptr,
     false},
    {CM_MIDISETUP, [](TChordFrame& f) { f.CmMidiSetup(); }, QT_TRANSLATE_NOOP("Commands", "&MIDI Setup ..."), nullptr,
     false},
    {CM_ARPEGGIO, [](TChordFrame& f) { f.Midi().CmArpeggio(); }, QT_TRANSLATE_NOOP("Commands", "MIDI arpeggio"),
     ":/icons/arpeggio.svg", true},
    {CM_GENERALOPTIONS, [](TChordFrame& f) { f.CmGeneralOptions(); }, QT_TRANSLATE_NOOP("Commands", "&General Options"),
     nullptr, false},
    {CM_INTERVALCOLORS, [](TChordFrame& f) { f.CmIntervalColors(); },
     QT_TRANSLATE_NOOP("Commands", "&Interval colors ..."), nullptr, false},
    {CM_FRETCOLOR, [](TChordFrame& f) { f.CmFretColor(); }, QT_TRANSLATE_NOOP("Commands", "&Fret color"), nullptr,
     false},
    {CM_STRINGCOLOR, [](TChordFrame& f) { f.CmStringColor(); }, QT_TRANSLATE_NOOP("Commands", "&String color"), nullptr,
     false},
    {CM_CHORDFINDER, [](TChordFrame& f) { f.Finder().CmChordFinder(); },
     QT_TRANSLATE_NOOP("Commands", "Chord &finder ..."), nullptr, true},
    {CM_EDITINI, [](TChordFrame& f) { f.CmEditIni(); }, QT_TRANSLATE_NOOP("Commands", "&Edit INI file ..."), nullptr,
     false},
    {CM_RESCAN, [](TChordFrame& f) { f.CmRescan(); }, QT_TRANSLATE_NOOP("Commands", "&Rescan INI file"), nullptr,
     false},
    {CM_SHAPES, [](TChordFrame& f) { f.Shapes().CmShapes(); }, QT_TRANSLATE_NOOP("Commands", "S&hapes"), nullptr, true},
    {CM_SHAPEFINGERS, [](TChordFrame& f) { f.Shapes().CmShapeFingers(); },
     QT_TRANSLATE_NOOP("Commands", "Finger &numbers in shapes"), nullptr, true},
    {CM_LEFTHANDED, [](TChordFrame& f) { f.CmLeftHanded(); }, QT_TRANSLATE_NOOP("Commands", "&Left-handed"), nullptr,
     true},
    {CM_COLUMNSAUTO, [](TChordFrame& f) { f.CmColumnsAuto(); }, QT_TRANSLATE_NOOP("Commands", "&Auto"), nullptr, true},
    {CM_COLUMNSONE, [](TChordFrame& f) { f.CmColumnsOne(); }, QT_TRANSLATE_NOOP("Commands", "&One"), nullptr, true},
    {CM_ZOOMIN, [](TChordFrame& f) { f.CmZoomIn(); }, QT_TRANSLATE_NOOP("Commands", "Zoom &in"), nullptr, false},
    {CM_ZOOMOUT, [](TChordFrame& f) { f.CmZoomOut(); }, QT_TRANSLATE_NOOP("Commands", "Zoom &out"), nullptr, false},
    {CM_ACTUALSIZE, [](TChordFrame& f) { f.CmActualSize(); }, QT_TRANSLATE_NOOP("Commands", "Actual si&ze"), nullptr,
     false},
    {CM_PRINT, [](TChordFrame& f) { f.Printing().CmPrint(); }, QT_TRANSLATE_NOOP("Commands", "&Print"),
     ":/icons/print.svg", false},
    {CM_PRINTPREVIEW, [](TChordFrame& f) { f.Printing().CmPrintPreview(); },
     QT_TRANSLATE_NOOP("Commands", "Print pre&view"), nullptr, false},
    {CM_PRINTERSETUP, [](TChordFrame& f) { f.Printing().CmPrinterSetup(); },
     QT_TRANSLATE_NOOP("Commands", "Printer Set&up"), nullptr, false},
    {CM_EXPORT, [](TChordFrame& f) { f.Printing().CmExport(); }, QT_TRANSLATE_NOOP("Commands", "Expor&t ..."), nullptr,
     false},
    {CM_COPY, [](TChordFrame& f) { f.CmCopy(); }, QT_TRANSLATE_NOOP("Commands", "&Copy"), nullptr, false},
    {CM_SHORTCUTS, [](TChordFrame& f) { f.CmShortcuts(); }, QT_TRANSLATE_NOOP("Commands", "&Keyboard shortcuts"),
     nullptr, false},
    {CM_SETTINGSFILE, [](TChordFrame& f) { f.CmSettingsFile(); }, QT_TRANSLATE_NOOP("Commands", "&Settings file"),
     nullptr, false},
}};

}  // namespace

TChordFrame::TChordFrame(TChordApp& app, TChordClient* client)
    : app_(app), client_(client), midi_(*this), shapes_(*this), printing_(*this), finder_(*this) {
  setWindowTitle(tr("Fretwise"));
  // The view and the shapes panel sit in a holder whose margin keeps them
  // clear of an overflowing toolbar.
  auto* holder = new QWidget(this);
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  splitter_ = new QSplitter(Qt::Horizontal, holder);
  splitter_->setObjectName(QStringLiteral("viewSplitter"));
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(client_);
  splitter_->setStretchFactor(0, 1);
  column->addWidget(splitter_);
  setCentralWidget(holder);
  Ctx().Run.Printing = false;
  Ctx().Run.PageBlocks = 0;

  tuningWatch_.setSingleShot(true);
  connect(&tuningWatch_, &QTimer::timeout, this, &TChordFrame::TuningWatchTick);
  followSelection_.setSingleShot(true);
  followSelection_.setInterval(0);
  connect(&followSelection_, &QTimer::timeout, this, &TChordFrame::FollowSelection);

  CreateActions();
  GroupColumnsChoice();
}

TChordFrame::~TChordFrame() {
  tuningWatch_.stop();
  // The boxes outlive this object's members while the window's children go:
  // a last focus change must not reach the follow timer.
  for (const int id : {ID_KEYCOMBO, ID_CHORDCOMBO, ID_FRETCOMBO, ID_ROOTSTRINGCOMBO, ID_TUNINGCOMBO}) {
    if (QComboBox* box = Combo(id)) disconnect(box, nullptr, this, nullptr);
  }
}

Context& TChordFrame::Ctx() const { return app_.Ctx(); }

void TChordFrame::CreateActions() {
  for (const CommandEntry& entry : kCommands) {
    auto* action = new QAction(QCoreApplication::translate("Commands", entry.text), this);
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
    const CommandHandler handler = entry.handler;
    connect(action, &QAction::triggered, this, [this, handler] { handler(*this); });
    actions_.emplace(entry.id, action);
  }
  // The button's name alone does not say what it changes.
  Action(CM_STRICT)->setToolTip(
      tr("STRICT on/off: list only chords that hold the root (1), and mark a chord tone only at the "
         "octave its structure places it, not in every octave"));
}

// Null for an id without a row in the table. Callers that use the result unchecked, as SetupWindow
// does, rely on that row being there.
QAction* TChordFrame::Action(int id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

ComboSelectionList* TChordFrame::ListOf(int id) const {
  switch (id) {
    case ID_KEYCOMBO: return keyList_.get();
    case ID_CHORDCOMBO: return chordList_.get();
    case ID_FRETCOMBO: return fretList_.get();
    case ID_ROOTSTRINGCOMBO: return rootStringList_.get();
    case ID_TUNINGCOMBO: return tuningList_.get();
    default: return nullptr;
  }
}

QComboBox* TChordFrame::Combo(int id) const {
  const ComboSelectionList* list = ListOf(id);
  return list ? list->Combo() : nullptr;
}

// Reads the current state on each call, so it may run before or after the MIDI output is adopted:
// until then MidiOut is null and the two MIDI commands stay disabled.
void TChordFrame::UpdateCommandEnabling() {
  const bool midiOpen = Ctx().Run.MidiOut != nullptr;
  for (const auto& [id, action] : actions_) {
    action->setEnabled((id == CM_MIDIPLAY || id == CM_ARPEGGIO) ? midiOpen : true);
  }
}

void TChordFrame::SetupWindow() {
  QPainterCanvas measure(*client_->viewport());
  LoadSettings(Ctx().Profile, Ctx().Settings, measure, Ctx().Messages);
  ShowKeysInNotation();
  // A large font from the file would run the labels over each other: the
  // spacings are raised in memory as the font and options commands raise them.
  RaiseSpacingsForFont(Ctx().Settings);
  CheckSpacingsForOptions(Ctx().Settings, nullptr);
  if (capoBox_) {
    const QSignalBlocker asRead(capoBox_);
    capoBox_->setValue(Ctx().Settings.Capo);
  }
  lastTuningName_ = WatchedTuningName(Ctx().Lists.TuningCombo);
  tuningWatch_.start(kTuningWatchPeriod);
  shapes_.Build();
  Action(CM_LEFTHANDED)->setChecked(Ctx().Settings.LeftHanded != 0);
  ShowColumnsChoice();
  QTimer::singleShot(0, this, &TChordFrame::UpdateCommandEnabling);
}

// Only schedules a paint; several calls within one command normally end in a single paint.
void TChordFrame::RedrawClient() { client_->viewport()->update(); }

void TChordFrame::Repaint() {
  if (finder_.Window()) {
    finder_.RepaintAll();
  } else {
    RedrawClient();
  }
  // The diagrams follow the font and the colours too.
  shapes_.Relayout();
}

void TChordFrame::CloseDropDowns(std::initializer_list<int> boxes) {
  static constexpr std::initializer_list<int> kAllBoxes = {ID_KEYCOMBO, ID_CHORDCOMBO, ID_FRETCOMBO,
                                                           ID_ROOTSTRINGCOMBO, ID_TUNINGCOMBO};
  for (const int id : boxes.size() == 0 ? kAllBoxes : boxes) {
    if (ComboSelectionList* list = ListOf(id)) list->CloseDropDown();
  }
}

bool TChordFrame::WriteSetting(std::string_view section, std::string_view key, std::string_view value) {
  if (Ctx().Profile.WriteString(section, key, value)) return true;
  const QString file = QFileInfo(QString::fromStdString(Ctx().Profile.Path().string())).fileName();
  ShowStatus(tr("Settings could not be saved to %1.").arg(file));
  return false;
}

bool TChordFrame::WriteParameter(const ParameterKey& key) {
  return WriteSetting(kParameterSection, key.name, ParameterText(Ctx().Settings, key));
}

void TChordFrame::ShowStatus(const QString& text) {
  // Given no timeout, the message stays until another replaces it or it is cleared.
  if (statusBar()) statusBar()->showMessage(text);
}

void TChordFrame::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  CloseDropDowns();
}

void TChordFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  CloseDropDowns();
}

}  // namespace fretwise::gui
