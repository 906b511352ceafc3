#include "gui/access/shapes_accessible.h"

#include <QCoreApplication>

#include "core/access/spoken_texts.h"
#include "gui/access/announce.h"
#include "gui/shapes/shapes_panel.h"

namespace fretwise::gui {

namespace {

int ShapeCount(const ShapesPanel* panel) {
  return panel && panel->Result() ? static_cast<int>(panel->Result()->Shapes.size()) : 0;
}

// One diagram of the panel.
class ShapeItemAccessible : public QAccessibleInterface {
 public:
  ShapeItemAccessible(const ShapesAccessible* list, int index) : list_(list), index_(index) {}

  bool isValid() const override { return list_->isValid() && index_ < ShapeCount(list_->Panel()); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return const_cast<ShapesAccessible*>(list_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    const ShapeResult& result = *list_->Panel()->Result();
    return QString::fromStdString(SpokenShape(result, result.Shapes[static_cast<std::size_t>(index_)]));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const ShapesPanel* panel = list_->Panel();
    const QRect local = panel->DiagramRect(index_);
    return QRect(panel->viewport()->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    const ShapesPanel* panel = list_->Panel();
    if (isValid() && panel->Current() == index_) {
      state.selected = true;
      state.focused = panel->hasFocus();
    }
    return state;
  }

 private:
  const ShapesAccessible* list_;
  int index_;
};

}  // namespace

ShapesAccessible::ShapesAccessible(ShapesPanel* panel) : QAccessibleWidget(panel, QAccessible::List) {}

ShapesPanel* ShapesAccessible::Panel() const { return static_cast<ShapesPanel*>(widget()); }

QString ShapesAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return QCoreApplication::translate("Access", "Shapes");
    case QAccessible::Description:
      return Panel()->Result() ? QString::fromStdString(ShapeSheetTitle(*Panel()->Result())) : QString();
    default: return QAccessibleWidget::text(t);
  }
}

int ShapesAccessible::childCount() const { return ShapeCount(Panel()); }

QAccessibleInterface* ShapesAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return items_.Get(index, [&] { return new ShapeItemAccessible(this, index); });
}

int ShapesAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i) {
    if (this->child(i) == child) return i;
  }
  return -1;
}

QAccessibleInterface* ShapesAccessible::childAt(int x, int y) const {
  const QPoint local = Panel()->viewport()->mapFromGlobal(QPoint(x, y));
  for (int i = 0; i < childCount(); ++i) {
    if (Panel()->DiagramRect(i).contains(local)) return child(i);
  }
  return nullptr;
}

QAccessibleInterface* ShapesAccessible::focusChild() const {
  return Panel()->hasFocus() ? child(Panel()->Current()) : nullptr;
}

void ShapesAccessible::Reset() { items_.Clear(); }

void AnnounceShapes(ShapesPanel& panel) {
  ShapesAccessible* list = OwnAccessible<ShapesAccessible>(panel);
  if (!list) return;
  list->Reset();
  QAccessibleEvent described(&panel, QAccessible::DescriptionChanged);
  Announce(described);
  AnnounceCurrentShape(panel);
}

void AnnounceCurrentShape(ShapesPanel& panel) {
  ShapesAccessible* list = OwnAccessible<ShapesAccessible>(panel);
  QAccessibleInterface* item = list ? list->child(panel.Current()) : nullptr;
  if (!item) return;
  QAccessibleEvent selected(item, QAccessible::Selection);
  Announce(selected);
  if (!panel.hasFocus()) return;
  QAccessibleEvent focus(item, QAccessible::Focus);
  Announce(focus);
}

}  // namespace fretwise::gui
