#include "gui/shapes/shapes_part.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <algorithm>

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
  dock_ = new QDockWidget(tr("Shapes"), &frame_);
  dock_->setObjectName(QStringLiteral("shapesDock"));
  dock_->setFeatures(QDockWidget::DockWidgetMovable);
  dock_->setWidget(panel_);
  frame_.addDockWidget(Qt::RightDockWidgetArea, dock_);
  const bool shown = ctx.Settings.ShapesPanel != 0;
  dock_->setVisible(shown);
  frame_.Action(CM_SHAPES)->setChecked(shown);
  const bool fingers = ctx.Settings.ShapeFingers != 0;
  frame_.Action(CM_SHAPEFINGERS)->setChecked(fingers);
  panel_->SetLabels(fingers ? DiagramLabels::Fingers : DiagramLabels::Intervals);
  // The panel takes at most half the window, so that the view keeps its frets.
  frame_.installEventFilter(this);
  dock_->setMaximumWidth(std::max(1, frame_.width() / 2));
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
  const bool fingers = frame_.Action(CM_SHAPEFINGERS)->isChecked();
  frame_.Ctx().Settings.ShapeFingers = fingers ? 1 : 0;
  if (panel_) panel_->SetLabels(fingers ? DiagramLabels::Fingers : DiagramLabels::Intervals);
  frame_.WriteParameter(ParameterKeyOf(&TSettings::ShapeFingers));
}

bool ShapesPart::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &frame_ && event->type() == QEvent::Resize && dock_) {
    dock_->setMaximumWidth(std::max(1, frame_.width() / 2));
  }
  return QObject::eventFilter(watched, event);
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
