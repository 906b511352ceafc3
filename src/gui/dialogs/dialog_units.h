#pragma once
#include <QPoint>

class QWidget;

namespace fretwise::gui {

// The dialogs' .ui files give every rectangle in dialog units: a quarter of
// the dialog font's average character width across, an eighth of its height
// down. This turns them into
// pixels of the dialog's own font: every direct child's geometry and the
// dialog's own size, which then stays fixed. Call it once, right after setupUi.
void LayOutInDialogUnits(QWidget& dialog);

// Places a dialog at a point in dialog units from its parent's top-left corner.
void PlaceInDialogUnits(QWidget& dialog, QPoint originInUnits);

}  // namespace fretwise::gui
