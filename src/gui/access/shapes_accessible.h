#pragma once
#include <QAccessibleWidget>

#include "gui/access/child_cache.h"

namespace fretwise::gui {

class ShapesPanel;

// The shapes panel as a list: the sheet's title as its description and one
// item per diagram, named with its chart, notes, intervals and fingers; the
// current diagram is the selected item.
class ShapesAccessible : public QAccessibleWidget {
 public:
  explicit ShapesAccessible(ShapesPanel* panel);

  ShapesPanel* Panel() const;
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void Reset();

 private:
  mutable ChildCache items_;
};

// The panel shows the shapes of a new calculation.
void AnnounceShapes(ShapesPanel& panel);
// The current diagram changed.
void AnnounceCurrentShape(ShapesPanel& panel);

}  // namespace fretwise::gui
