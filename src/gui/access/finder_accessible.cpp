#include "gui/access/finder_accessible.h"

#include <QLabel>

#include "core/access/spoken_texts.h"
#include "gui/access/announce.h"
#include "core/context.h"
#include "gui/finder/chord_find_window.h"
#include "gui/view/screen_scale.h"

namespace fretwise::gui {

namespace {

// One string of the finder's board.
class StringAccessible : public QAccessibleInterface {
 public:
  StringAccessible(const FinderAccessible* finder, int s) : finder_(finder), s_(s) {}

  bool isValid() const override { return finder_->isValid() && s_ <= finder_->Finder()->Picks().Rows(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return finder_->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return const_cast<FinderAccessible*>(finder_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const TChordFindWindow& finder = *finder_->Finder();
    const NoteSpelling spelling = finder.Ctx().Settings.Spelling;
    const NoteNotation notation = NotationOf(finder.Ctx());
    if (t == QAccessible::Name) return QString::fromStdString(SpokenPick(finder.Picks(), s_, spelling, notation));
    if (t == QAccessible::Description && finder.CursorString() == s_) {
      return QString::fromStdString(SpokenFinderCursor(finder.Picks(), s_, finder.CursorFret(), spelling, notation));
    }
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const TChordFindWindow& finder = *finder_->Finder();
    const PixelRect band = finder.Geometry().Band(s_);
    const QRect local = ScaledUp(QRect(band.left, band.top, band.Width(), band.Height()), finder.Scale());
    return QRect(finder.mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = isValid() && finder_->Finder()->hasFocus() && finder_->Finder()->CursorString() == s_;
    return state;
  }

 private:
  const FinderAccessible* finder_;
  int s_;
};

}  // namespace

FinderAccessible::FinderAccessible(TChordFindWindow* finder) : QAccessibleWidget(finder, QAccessible::Window) {}

TChordFindWindow* FinderAccessible::Finder() const { return static_cast<TChordFindWindow*>(widget()); }

int FinderAccessible::childCount() const { return Lines() + Finder()->Picks().Rows(); }

QAccessibleInterface* FinderAccessible::child(int index) const {
  if (index < Lines()) return QAccessibleWidget::child(index);
  return StringItem(index - Lines() + 1);
}

int FinderAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int s = 1; s <= Finder()->Picks().Rows(); ++s) {
    if (StringItem(s) == child) return Lines() + s - 1;
  }
  return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* FinderAccessible::focusChild() const {
  return Finder()->hasFocus() ? StringItem(Finder()->CursorString()) : QAccessibleWidget::focusChild();
}

QAccessibleInterface* FinderAccessible::StringItem(int s) const {
  if (s < 1 || s > Finder()->Picks().Rows()) return nullptr;
  return strings_.Get(s, [&] { return new StringAccessible(this, s); });
}

void AnnouncePicks(TChordFindWindow& finder, const std::vector<int>& strings) {
  FinderAccessible* iface = OwnAccessible<FinderAccessible>(finder);
  if (!iface) return;
  for (const int s : strings) {
    if (QAccessibleInterface* item = iface->StringItem(s)) {
      QAccessibleEvent named(item, QAccessible::NameChanged);
      Announce(named);
    }
  }
}

void AnnounceFinderCursor(TChordFindWindow& finder) {
  FinderAccessible* iface = OwnAccessible<FinderAccessible>(finder);
  QAccessibleInterface* current = iface ? iface->StringItem(finder.CursorString()) : nullptr;
  if (!current || !finder.hasFocus()) return;
  QAccessibleEvent focus(current, QAccessible::Focus);
  Announce(focus);
  QAccessibleEvent described(current, QAccessible::DescriptionChanged);
  Announce(described);
}

void AnnounceFinderResult(TChordFindWindow& finder) {
  QAccessibleEvent alert(finder.ResultLine(), QAccessible::Alert);
  Announce(alert);
}

}  // namespace fretwise::gui
