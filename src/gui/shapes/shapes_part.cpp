#include "gui/shapes/shapes_part.h"

#include <QAction>
#include <QDockWidget>

#include "core/context.h"
#include "core/settings/parameter_table.h"
#include "core/shapes/play_shape.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"
#include "gui/midi/midi_part.h"
#include "gui/print/chord_printout.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/view/chord_client.h"

namespace fretwise::gui {

ShapesPart::ShapesPart(TChordFrame& frame) : frame_(frame) {}

void ShapesPart::Build() {
  if (panel_) return;
  Context& ctx = frame_.Ctx();
  panel_ = new ShapesPanel(ctx);
  dock_ = new QDockWidget(QStringLiteral("Shapes"), &frame_);
  dock_->setObjectName(QStringLiteral("shapesDock"));
  dock_->setFeatures(QDockWidget::DockWidgetMovable);
  dock_->setWidget(panel_);
  frame_.addDockWidget(Qt::RightDockWidgetArea, dock_);
  const bool shown = ctx.Settings.ShapesPanel != 0;
  dock_->setVisible(shown);
  frame_.Action(CM_SHAPES)->setChecked(shown);
  connect(panel_, &ShapesPanel::ShapeChosen, this, &ShapesPart::PlayShape);
  connect(frame_.Client(), &TChordClient::CalculationRenewed, panel_, &ShapesPanel::ShowCalculated);
}

void ShapesPart::CmShapes() {
  const bool shown = frame_.Action(CM_SHAPES)->isChecked();
  frame_.Ctx().Settings.ShapesPanel = shown ? 1 : 0;
  if (dock_) dock_->setVisible(shown);
  frame_.WriteParameter(ParameterKeyOf(&TSettings::ShapesPanel));
}

void ShapesPart::CmShapeFingers() {
  if (panel_) {
    panel_->SetLabels(frame_.Action(CM_SHAPEFINGERS)->isChecked() ? DiagramLabels::Fingers : DiagramLabels::Intervals);
  }
}

void ShapesPart::PlayShape(int index) {
  if (!panel_ || !panel_->Result()) return;
  const auto& shapes = panel_->Result()->Shapes;
  if (index < 0 || index >= static_cast<int>(shapes.size())) return;
  Context& ctx = frame_.Ctx();
  ctx.Calculation.MarkedShape = shapes[index].frets;
  frame_.RedrawClient();
  if (fretwise::PlayShape(ctx.Player(), shapes[index])) frame_.Midi().HoldPlayedNotes();
}

void ShapesPart::ShowCalculated() {
  if (panel_) panel_->ShowCalculated();
}

void ShapesPart::Relayout() {
  if (panel_) panel_->Relayout();
}

// The diagrams follow the blocks while the panel is on.
void ShapesPart::AddShownShapes(TChordPrintout& printout) const {
  if (frame_.Ctx().Settings.ShapesPanel == 0 || !panel_ || !panel_->Result()) return;
  printout.AddShapes(*panel_->Result());
}

}  // namespace fretwise::gui
