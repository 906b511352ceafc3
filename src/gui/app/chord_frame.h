#pragma once
#include <QMainWindow>
#include <QTimer>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/settings/view_columns.h"
#include "gui/finder/finder_part.h"
#include "gui/midi/midi_part.h"
#include "gui/print/print_part.h"
#include "gui/shapes/shapes_part.h"

class QAction;
class QLabel;
class QComboBox;
class QCompleter;
class QMenu;
class QSpinBox;
class QSplitter;
class QToolBar;

namespace fretwise {
struct Context;
struct ParameterKey;
}

namespace fretwise::gui {

class TChordApp;
class TChordClient;
class ComboSelectionList;

// The main window: menu, toolbar and status line around the fretboard view,
// and the place where every command arrives. The shapes panel, the printing,
// the chord finder and the MIDI toggles are parts the frame owns, each in its
// own folder; the frame's own command groups live in frame_commands_*.cpp
// and the dialogs folder. The decisions are the core's.
class TChordFrame : public QMainWindow {
  Q_OBJECT

 public:
  // Takes ownership of client.
  TChordFrame(TChordApp& app, TChordClient* client);
  ~TChordFrame() override;

  // Start-up pieces, in the order the application calls them.
  void BuildToolbar(bool sortChords, bool sortTunings);
  void BuildStatusLine(const QString& midiStatus);
  void BuildMenu();
  // Reads every [Parameter] setting, records the tuning selection and starts
  // the tuning watch.
  void SetupWindow();
  // Once the window is shown, before the lists are filled (frame_toolbar.cpp).
  void SizeBoxesWhileEmpty();

  Context& Ctx() const;
  TChordApp& App() const { return app_; }
  TChordClient* Client() const { return client_; }
  // The view and, right of it, the shapes panel: the user moves the handle between.
  QSplitter* Splitter() const { return splitter_; }
  ShapesPart& Shapes() { return shapes_; }
  PrintPart& Printing() { return printing_; }
  FinderPart& Finder() { return finder_; }
  MidiPart& Midi() { return midi_; }
  QAction* Action(int id) const;
  QComboBox* Combo(int id) const;
  QToolBar* Toolbar() const { return toolbar_; }
  // The toolbar's capo box: the fret the capo sits at, 0..11.
  QSpinBox* CapoBox() const { return capoBox_; }

  // Repaints the whole fretboard view (it draws the last Calculate).
  void RedrawClient();
  // What the option commands repaint: the chord finder when one is held,
  // otherwise the view.
  void Repaint();
  // Closes the drop-down lists of the toolbar boxes given by id (all five
  // when none is given).
  void CloseDropDowns(std::initializer_list<int> boxes = {});

  // Writes a settings key; when the file cannot be written the status line
  // says so and the caller goes on.
  bool WriteSetting(std::string_view section, std::string_view key, std::string_view value);
  // Writes a [Parameter] key with its setting's value, likewise.
  bool WriteParameter(const ParameterKey& key);
  void ShowStatus(const QString& text);

  // Enables the commands: MIDI play and Arpeggio only while a MIDI output is open.
  void UpdateCommandEnabling();

  // The tuning for which the root-string list was last built by the watch.
  const std::string& LastTuningName() const { return lastTuningName_; }

  // The event table's handlers.
  void CmCalculate();
  void CmStrict();
  void CmExit();
  void CmAbout();
  void CmShortcuts();
  void CmSettingsFile();
  void CmEditIni();
  void CmRescan();
  void CmCopy();
  void CmDisplayFont();
  void CmMidiSetup();
  void CmGeneralOptions();
  void CmIntervalColors();
  void CmFretColor();
  void CmStringColor();
  void CmLeftHanded();
  // The capo box moved: Capo is stored, written and followed.
  void CapoChanged(int frets);
  // After a change of Spelling, Notation or Capo: the key list, the view, the
  // finder and the shapes panel follow at once.
  void FollowNoteSettings();
  // The key box shows its keys in the notation in use.
  void ShowKeysInNotation();
  // After STRICT, a Rescan or a change of capo or spelling: the last
  // Calculate's selection is searched again and the view and the shapes
  // panel show it.
  void RecalculateView();
  // A box's selection changed: once the events of now are handled, the view
  // follows it (FollowSelection) or says it is stale (frame_follow_selection.cpp).
  void SelectionChanged();
  // At start: the restored selection is calculated, silently, when the view follows it.
  void CalculateRestored();
  void CmColumnsAuto();
  void CmColumnsOne();
  // View > Zoom (frame_commands_zoom.cpp); SetZoom also restores the layout's.
  void CmZoomIn();
  void CmZoomOut();
  void CmActualSize();
  void SetZoom(int percent);
  // Return in the key box on a chord symbol ("Bbm7", "G/B"): its key and
  // chord are selected, for the Calculate that follows; a slash bass keeps
  // their shapes to that lowest note until another key or chord is chosen.
  void TakeKeySymbol();

  // What Edit INI file falls back to when the editor setting does not start:
  // the desktop's handler for the file, found on PATH.
  static constexpr const char* kDesktopHandler = "xdg-open";

  QTimer& TuningWatch() { return tuningWatch_; }

  // The window's own popup menu would offer to hide the toolbar and the
  // shapes panel; View > Shapes is the panel's one switch.
  QMenu* createPopupMenu() override { return nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateActions();
  ComboSelectionList* ListOf(int id) const;
  void KeepWidestItemWhole();
  void ConnectKeySymbol();
  // View > Columns: one of its two choices is checked, the setting's.
  void GroupColumnsChoice();
  void ShowColumnsChoice();
  void ChooseColumns(ViewColumns columns);
  void TuningWatchTick();
  void FollowSelection();
  // Shows or hides the status line's "press Calculate" while the view is off the selection.
  void ShowStale();
  // The view and the shapes panel show the kept calculation afresh, and the
  // status line whether it is stale.
  void ShowCalculation();
  // The silent Calculate of the lists' selection, when the view follows it.
  void CalculateSilently();
  // Hands file to the desktop's handler; a message box when that fails too,
  // saying editorFailure first.
  void OpenWithDesktop(const QString& file, const QString& editorFailure);
  // label: the text shown left of the box, kept beside it; nullptr for none.
  QComboBox* AddCombo(int id, int width, int textLength, bool sorted, std::unique_ptr<ComboSelectionList>& list,
                      const char* label = nullptr);

  TChordApp& app_;
  TChordClient* client_;
  QSplitter* splitter_ = nullptr;
  std::map<int, QAction*> actions_;
  QToolBar* toolbar_ = nullptr;
  QCompleter* completerPlaceholder_ = nullptr;  // the toolbar boxes' until each is first used
  QSpinBox* capoBox_ = nullptr;
  std::unique_ptr<ComboSelectionList> keyList_, chordList_, fretList_, rootStringList_, tuningList_;
  QTimer tuningWatch_;  // the tuning watch, re-armed on each tick
  QTimer followSelection_;  // one follow for a burst of changes (a refill, a restore)
  QLabel* staleNote_ = nullptr;
  std::string lastTuningName_;
  MidiPart midi_;
  ShapesPart shapes_;
  PrintPart printing_;
  FinderPart finder_;
};

}  // namespace fretwise::gui
