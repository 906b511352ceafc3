#pragma once
#include <QAccessibleWidget>
#include <vector>

#include "gui/access/child_cache.h"

namespace fretwise::gui {

class TChordFindWindow;

// The chord finder as a screen reader reads it: its text lines as they are
// (the result line a live text, announced when it changes), then one item
// per string named with its pick; the string under the keyboard's cursor
// has the focus and says in its description where the cursor stands.
class FinderAccessible : public QAccessibleWidget {
 public:
  explicit FinderAccessible(TChordFindWindow* finder);

  TChordFindWindow* Finder() const;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  // The item of string s (1..N); null outside.
  QAccessibleInterface* StringItem(int s) const;

 private:
  int Lines() const { return QAccessibleWidget::childCount(); }
  mutable ChildCache strings_;
};

// The picks of these strings changed.
void AnnouncePicks(TChordFindWindow& finder, const std::vector<int>& strings);
// The keyboard's cursor moved.
void AnnounceFinderCursor(TChordFindWindow& finder);
// The result line now names another chord.
void AnnounceFinderResult(TChordFindWindow& finder);

}  // namespace fretwise::gui
