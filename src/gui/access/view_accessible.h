#pragma once
#include <QAccessibleWidget>

#include "gui/access/child_cache.h"

namespace fretwise::gui {

class TChordClient;

// The fretboard view as a screen reader reads it: the header as its
// description and one table per block, in the order drawn, whose rows are
// strings 1..N and columns the open string and frets 1..11.
class ViewAccessible : public QAccessibleWidget {
 public:
  explicit ViewAccessible(TChordClient* view);

  TChordClient* View() const;
  // The blocks now shown; 0 before a Calculate.
  int Blocks() const;
  // Root string of block i (from 0).
  int RootStringOf(int block) const;

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // The cell interface of string t (1..N), fret f of block i; null outside
  // the blocks shown.
  QAccessibleInterface* Cell(int block, int t, int fret) const;
  // After a new calculation: the old blocks are gone.
  void Reset();

 private:
  mutable ChildCache blocks_;
};

// A new calculation is shown: the tables are read afresh.
void AnnounceCalculation(TChordClient& view);
// The view's cursor moved to another cell.
void AnnounceViewCursor(TChordClient& view);

}  // namespace fretwise::gui
