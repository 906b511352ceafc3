#pragma once
#include <QObject>

class QComboBox;
class QSpinBox;
class QToolBar;
class QWidget;

namespace fretwise::gui {

class TChordFrame;
class TChordPrintout;
class ShapesPanel;

// The frame's shapes panel beside the view, under its own small toolbar
// (Bass, Span, Highest fret, each remembered): View > Shapes shows it, the
// finger toggle labels its diagrams, a chosen diagram sounds and is marked
// on the view. The frame's splitter divides the window between the view
// and the panel.
class ShapesPart : public QObject {
  Q_OBJECT

 public:
  explicit ShapesPart(TChordFrame& frame);

  // Once the settings are read: the panel, its toolbar and its side of the
  // splitter, shown as the ShapesPanel setting says.
  void Build();
  // Null until Build.
  ShapesPanel* Panel() const { return panel_; }
  // The panel with its toolbar: the splitter's second widget. Null until Build.
  QWidget* Side() const { return side_; }
  QToolBar* Toolbar() const { return toolbar_; }

  void CmShapes();
  void CmShapeFingers();
  void PlayShape(int index);
  // After a Calculate or a search again.
  void ShowCalculated();
  // After a change of the font, the colours or the hand.
  void Relayout();
  // Adds the panel's shapes to a printout while the panel is on.
  void AddShownShapes(TChordPrintout& printout) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildToolbar();
  // The panel at most half the window, the view never narrower than its first frets.
  void HoldWidths();
  // A toolbar box moved: the setting is stored, written and searched again.
  void OptionChanged();

  TChordFrame& frame_;
  ShapesPanel* panel_ = nullptr;
  QWidget* side_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QComboBox* bassBox_ = nullptr;
  QSpinBox* spanBox_ = nullptr;
  QSpinBox* highestFretBox_ = nullptr;
};

}  // namespace fretwise::gui
