#include "gui/shapes/shapes_part.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/context.h"
#include "core/settings/parameter_table.h"
#include "core/shapes/play_shape.h"
#include "core/view/fretboard_paint.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"
#include "gui/midi/midi_part.h"
#include "gui/print/chord_printout.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/view/chord_client.h"
#include "gui/view/qpainter_canvas.h"

namespace fretwise::gui {

namespace {

// The view keeps the open strings and this many frets in sight.
constexpr int kFretsInSight = 5;

// A label and its box as one toolbar item, so that a narrow panel moves them
// into the overflow together.
QWidget* Labelled(const QString& text, QWidget* field, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(2, 0, 2, 0);
  row->setSpacing(2);
  auto* label = new QLabel(text, box);
  label->setBuddy(field);
  row->addWidget(label);
  field->setParent(box);
  row->addWidget(field);
  return box;
}

QSpinBox* FretBox(const ParameterKey& key, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(key.range->low, key.range->high);
  return box;
}

}  // namespace

ShapesPart::ShapesPart(TChordFrame& frame) : frame_(frame) {}

void ShapesPart::Build() {
  if (panel_) return;
  Context& ctx = frame_.Ctx();
  side_ = new QWidget;
  side_->setObjectName(QStringLiteral("shapesSide"));
  auto* column = new QVBoxLayout(side_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  BuildToolbar();
  column->addWidget(toolbar_);
  panel_ = new ShapesPanel(ctx, side_);
  column->addWidget(panel_, 1);
  QSplitter* splitter = frame_.Splitter();
  splitter->addWidget(side_);
  splitter->setStretchFactor(splitter->indexOf(side_), 0);

  const bool shown = ctx.Settings.ShapesPanel != 0;
  side_->setVisible(shown);
  frame_.Action(CM_SHAPES)->setChecked(shown);
  const bool fingers = ctx.Settings.ShapeFingers != 0;
  frame_.Action(CM_SHAPEFINGERS)->setChecked(fingers);
  panel_->SetLabels(fingers ? DiagramLabels::Fingers : DiagramLabels::Intervals);
  frame_.installEventFilter(this);
  HoldWidths();
  connect(panel_, &ShapesPanel::ShapeChosen, this, &ShapesPart::PlayShape);
  connect(frame_.Client(), &TChordClient::CalculationRenewed, panel_, &ShapesPanel::ShowCalculated);
}

void ShapesPart::BuildToolbar() {
  const TSettings& settings = frame_.Ctx().Settings;
  toolbar_ = new QToolBar(tr("Shape options"), side_);
  toolbar_->setObjectName(QStringLiteral("shapesToolbar"));
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setFont(frame_.Toolbar() ? frame_.Toolbar()->font() : toolbar_->font());

  bassBox_ = new QComboBox(toolbar_);
  bassBox_->setObjectName(QStringLiteral("shapeBassBox"));
  bassBox_->setAccessibleName(tr("Bass"));
  bassBox_->setToolTip(tr("The lowest note of a shape: as the tuning's chord books ask, the root, or any chord tone"));
  bassBox_->addItem(tr("Default"), static_cast<int>(ShapeBass::ByTuning));
  bassBox_->addItem(tr("Root"), static_cast<int>(ShapeBass::Root));
  bassBox_->addItem(tr("Any"), static_cast<int>(ShapeBass::Any));
  bassBox_->setCurrentIndex(bassBox_->findData(static_cast<int>(settings.ShapeBassChoice)));

  spanBox_ = FretBox(ParameterKeyOf(&TSettings::ShapeSpan), toolbar_);
  spanBox_->setObjectName(QStringLiteral("shapeSpanBox"));
  spanBox_->setAccessibleName(tr("Span"));
  spanBox_->setToolTip(tr("The frets a shape's fretted notes may cover"));
  spanBox_->setValue(settings.ShapeSpan);

  highestFretBox_ = FretBox(ParameterKeyOf(&TSettings::ShapeHighestFret), toolbar_);
  highestFretBox_->setObjectName(QStringLiteral("shapeHighestFretBox"));
  highestFretBox_->setAccessibleName(tr("Highest fret"));
  highestFretBox_->setToolTip(tr("The highest fret a shape may use"));
  highestFretBox_->setValue(settings.ShapeHighestFret);

  toolbar_->addWidget(Labelled(tr("Bass:"), bassBox_, toolbar_));
  toolbar_->addWidget(Labelled(tr("Span:"), spanBox_, toolbar_));
  toolbar_->addWidget(Labelled(tr("Highest fret:"), highestFretBox_, toolbar_));
  connect(bassBox_, &QComboBox::currentIndexChanged, this, &ShapesPart::OptionChanged);
  connect(spanBox_, &QSpinBox::valueChanged, this, &ShapesPart::OptionChanged);
  connect(highestFretBox_, &QSpinBox::valueChanged, this, &ShapesPart::OptionChanged);
}

void ShapesPart::OptionChanged() {
  TSettings& settings = frame_.Ctx().Settings;
  const auto bass = static_cast<ShapeBass>(bassBox_->currentData().toInt());
  const auto span = static_cast<std::int16_t>(spanBox_->value());
  const auto highest = static_cast<std::int16_t>(highestFretBox_->value());
  if (bass != settings.ShapeBassChoice) {
    settings.ShapeBassChoice = bass;
    frame_.WriteParameter(ParameterKeyOf(&TSettings::ShapeBassChoice));
  }
  if (span != settings.ShapeSpan) {
    settings.ShapeSpan = span;
    frame_.WriteParameter(ParameterKeyOf(&TSettings::ShapeSpan));
  }
  if (highest != settings.ShapeHighestFret) {
    settings.ShapeHighestFret = highest;
    frame_.WriteParameter(ParameterKeyOf(&TSettings::ShapeHighestFret));
  }
  frame_.RecalculateView();
}

void ShapesPart::CmShapes() {
  const bool shown = frame_.Action(CM_SHAPES)->isChecked();
  frame_.Ctx().Settings.ShapesPanel = shown ? 1 : 0;
  if (side_) side_->setVisible(shown);
  HoldWidths();
  frame_.WriteParameter(ParameterKeyOf(&TSettings::ShapesPanel));
}

void ShapesPart::CmShapeFingers() {
  const bool fingers = frame_.Action(CM_SHAPEFINGERS)->isChecked();
  frame_.Ctx().Settings.ShapeFingers = fingers ? 1 : 0;
  if (panel_) panel_->SetLabels(fingers ? DiagramLabels::Fingers : DiagramLabels::Intervals);
  frame_.WriteParameter(ParameterKeyOf(&TSettings::ShapeFingers));
}

void ShapesPart::HoldWidths() {
  if (!side_) return;
  TChordClient& view = *frame_.Client();
  QPainterCanvas measure(*view.viewport());
  const int frets = ViewWidthToFret(frame_.Ctx().Settings, measure, kFretsInSight);
  // Without the panel beside it the view may be as narrow as the window.
  const bool beside = frame_.Ctx().Settings.ShapesPanel != 0;
  view.setMinimumWidth(beside ? frets + view.verticalScrollBar()->sizeHint().width() + 2 * view.frameWidth() : 0);
  side_->setMaximumWidth(std::max(side_->minimumSizeHint().width(), frame_.width() / 2));
}

bool ShapesPart::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &frame_ && event->type() == QEvent::Resize) HoldWidths();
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
  if (!panel_) return;
  panel_->Relayout();
  HoldWidths();
}

// The diagrams follow the blocks while the panel is on.
void ShapesPart::AddShownShapes(TChordPrintout& printout) const {
  if (frame_.Ctx().Settings.ShapesPanel == 0 || !panel_ || !panel_->Result()) return;
  printout.AddShapes(*panel_->Result());
}

}  // namespace fretwise::gui
