#pragma once
#include <QObject>

class QDockWidget;

namespace fretwise::gui {

class TChordFrame;
class TChordPrintout;
class ShapesPanel;

// The frame's shapes panel in its dock: View > Shapes shows it, the finger
// toggle labels its diagrams, a chosen diagram sounds and is marked on the view.
class ShapesPart : public QObject {
  Q_OBJECT

 public:
  explicit ShapesPart(TChordFrame& frame);

  // Once the settings are read: the panel and its dock, shown as the
  // ShapesPanel setting says.
  void Build();
  // Null until Build.
  ShapesPanel* Panel() const { return panel_; }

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
  TChordFrame& frame_;
  ShapesPanel* panel_ = nullptr;
  QDockWidget* dock_ = nullptr;
};

}  // namespace fretwise::gui
