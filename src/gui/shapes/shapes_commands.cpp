// View > Shapes, the finger toggle, and playing a shape.
#include <QAction>
#include <QDockWidget>

#include "core/context.h"
#include "core/midi/play_notes.h"
#include "core/shapes/play_shape.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/view/chord_client.h"

namespace fretwise::gui {

void TChordFrame::BuildShapesPanel() {
  if (shapes_) return;
  shapes_ = new ShapesPanel(Ctx());
  shapesDock_ = new QDockWidget(QStringLiteral("Shapes"), this);
  shapesDock_->setObjectName(QStringLiteral("shapesDock"));
  shapesDock_->setFeatures(QDockWidget::DockWidgetMovable);
  shapesDock_->setWidget(shapes_);
  addDockWidget(Qt::RightDockWidgetArea, shapesDock_);
  const bool shown = Ctx().Settings.ShapesPanel != 0;
  shapesDock_->setVisible(shown);
  Action(CM_SHAPES)->setChecked(shown);
  connect(shapes_, &ShapesPanel::ShapeChosen, this, &TChordFrame::PlayShape);
  connect(client_, &TChordClient::CalculationRenewed, shapes_, &ShapesPanel::ShowCalculated);
}

// The setting is stored even before the panel is built; BuildShapesPanel then takes its visibility
// from it.
void TChordFrame::CmShapes() {
  const bool shown = Action(CM_SHAPES)->isChecked();
  Ctx().Settings.ShapesPanel = shown ? 1 : 0;
  if (shapesDock_) shapesDock_->setVisible(shown);
  WriteSetting("Parameter", "ShapesPanel", shown ? "1" : "0");
}

void TChordFrame::CmShapeFingers() {
  if (shapes_) {
    shapes_->SetLabels(Action(CM_SHAPEFINGERS)->isChecked() ? DiagramLabels::Fingers : DiagramLabels::Intervals);
  }
}

void TChordFrame::PlayShape(int index) {
  if (!shapes_ || !shapes_->Result()) return;
  const auto& shapes = shapes_->Result()->Shapes;
  if (index < 0 || index >= static_cast<int>(shapes.size())) return;
  Context& ctx = Ctx();
  ctx.Calculation.MarkedShape = shapes[index].frets;
  RedrawClient();
  if (fretwise::PlayShape(ctx.Player(), shapes[index])) noteOff_.Start(FrameNoteOffDelay(ctx.Settings));
}

}  // namespace fretwise::gui
