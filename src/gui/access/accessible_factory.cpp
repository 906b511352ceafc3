#include "gui/access/accessible_factory.h"

#include <QComboBox>

#include "gui/access/finder_accessible.h"
#include "gui/access/named_box_accessible.h"
#include "gui/access/shapes_accessible.h"
#include "gui/access/view_accessible.h"
#include "gui/finder/chord_find_window.h"
#include "gui/shapes/shapes_panel.h"
#include "gui/view/chord_client.h"

namespace fretwise::gui {

namespace {

QAccessibleInterface* PaintedWidgets(const QString&, QObject* object) {
  if (auto* view = qobject_cast<TChordClient*>(object)) return new ViewAccessible(view);
  if (auto* panel = qobject_cast<ShapesPanel*>(object)) return new ShapesAccessible(panel);
  if (auto* finder = qobject_cast<TChordFindWindow*>(object)) return new FinderAccessible(finder);
  if (auto* box = qobject_cast<QComboBox*>(object); box && !box->accessibleName().isEmpty()) {
    return new NamedBoxAccessible(box);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(PaintedWidgets); }

}  // namespace fretwise::gui
