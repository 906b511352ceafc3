#pragma once
#include <QAbstractScrollArea>
#include <optional>

#include "core/shapes/selection_shapes.h"
#include "core/shapes/shape_diagram.h"

namespace fretwise {
struct Context;
}

namespace fretwise::gui {

// The shapes of the last Calculate (ctx.Calculation, searched with its
// shapes) as chord diagrams in a flowing grid. A click or Space plays the
// current diagram (ShapeChosen); the arrow keys move between diagrams. The
// paint only draws what Calculate found.
class ShapesPanel : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit ShapesPanel(Context& ctx, QWidget* parent = nullptr);

  // After a Calculate or a search again: the first diagram current, scrolled
  // to the top, laid out for the shapes kept now.
  void ShowCalculated();
  void SetLabels(DiagramLabels labels);
  // After a change of the display font, the colours or the zoom: lays the grid out again.
  void Relayout();
  DiagramLabels Labels() const { return labels_; }

  const std::optional<ShapeResult>& Result() const;
  int Current() const { return current_; }
  // Where diagram i stands in the viewport, scrolled; empty for no diagram.
  QRect DiagramRect(int i) const;

  QSize sizeHint() const override;

 signals:
  void ShapeChosen(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The current diagram's focus mark comes and goes with the focus.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // A diagram's tooltip: its chart, notes and intervals.
  bool viewportEvent(QEvent* event) override;

 private:
  DiagramGeometry Geometry() const;
  DiagramFlow Flow() const;
  double Scale() const;  // View > Zoom
  int Top() const;  // the first row of diagrams, below the title
  void UpdateScrollBar();
  void MoveTo(int index);

  Context& ctx_;
  DiagramLabels labels_ = DiagramLabels::Intervals;
  int current_ = 0;
};

}  // namespace fretwise::gui
