#include "gui/access/view_accessible.h"

#include <QAccessibleTableInterface>
#include <QCoreApplication>

#include "core/access/spoken_texts.h"
#include "gui/access/announce.h"
#include "core/view/kept_calculation.h"
#include "core/view/voicing_table.h"
#include "gui/view/chord_client.h"

namespace fretwise::gui {

namespace {

const VoicingResult* Shown(const TChordClient* view) {
  if (!view) return nullptr;
  const auto& voicings = view->Calculation().Voicings;
  return voicings ? &*voicings : nullptr;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

class BlockAccessible;

// One cell of a block's table: a string at one fret.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellAccessible(const BlockAccessible* block, int row, int column) : block_(block), row_(row), column_(column) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  const BlockAccessible* block_;
  int row_;
  int column_;
};

// One block: the voicing of one root string as a table.
class BlockAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
 public:
  BlockAccessible(const ViewAccessible* view, int block) : view_(view), block_(block) {}

  const ViewAccessible* View() const { return view_; }
  int Block() const { return block_; }
  int RootString() const { return view_->RootStringOf(block_); }
  const VoicingResult* Result() const { return isValid() ? Shown(view_->View()) : nullptr; }

  bool isValid() const override { return view_->isValid() && block_ < view_->Blocks(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return const_cast<ViewAccessible*>(view_); }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < childCount() ? cellAt(index / columnCount(), index % columnCount()) : nullptr;
  }
  int childCount() const override { return rowCount() * columnCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    if (!cell || cell->table() != this) return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !Result()) return {};
    return Text(SpokenBlock(*Result(), RootString()));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return view_->rect(); }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return cells_.Get(row * kFrets + column,
                      [&] { return new CellAccessible(this, row, column); });
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override { return Text(SpokenFret(column)); }
  QString rowDescription(int row) const override { return Result() ? Text(SpokenString(*Result(), row + 1)) : QString(); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return Result() ? kFrets : 0; }
  int rowCount() const override { return Result() ? Result()->StringCount() : 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  const ViewAccessible* view_;
  int block_;
  mutable ChildCache cells_;
};

bool CellAccessible::isValid() const {
  return block_->isValid() && row_ < block_->rowCount() && column_ < block_->columnCount();
}
QWindow* CellAccessible::window() const { return block_->window(); }
QAccessibleInterface* CellAccessible::parent() const { return const_cast<BlockAccessible*>(block_); }
QAccessibleInterface* CellAccessible::table() const { return const_cast<BlockAccessible*>(block_); }
QRect CellAccessible::rect() const { return block_->rect(); }

QString CellAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !isValid()) return {};
  return Text(SpokenCell(*block_->Result(), block_->RootString(), row_ + 1, column_));
}

QAccessible::State CellAccessible::state() const {
  QAccessible::State state;
  state.readOnly = true;
  state.focusable = true;
  const TChordClient* view = block_->View()->View();
  const auto cursor = view ? view->Cursor() : std::nullopt;
  if (cursor && cursor->block == block_->Block() && cursor->string == row_ + 1 && cursor->fret == column_) {
    state.focused = view->hasFocus();
    state.active = true;
  }
  return state;
}

}  // namespace

ViewAccessible::ViewAccessible(TChordClient* view) : QAccessibleWidget(view, QAccessible::Client) {}

TChordClient* ViewAccessible::View() const { return static_cast<TChordClient*>(widget()); }

int ViewAccessible::Blocks() const {
  const VoicingResult* result = Shown(View());
  return result ? result->StringCount() - LastShownRootString(*result) + 1 : 0;
}

int ViewAccessible::RootStringOf(int block) const {
  const VoicingResult* result = Shown(View());
  return result ? result->StringCount() - block : 0;
}

QString ViewAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return QCoreApplication::translate("Access", "Fretboard view");
    case QAccessible::Description: {
      const VoicingResult* result = Shown(View());
      if (!result) return QCoreApplication::translate("Access", "Nothing calculated yet");
      QStringList lines;
      for (const std::string& line : HeaderLines(*result, View()->Calculation().Strict)) lines << Text(line);
      return lines.join(QLatin1Char('\n'));
    }
    default: return QAccessibleWidget::text(t);
  }
}

int ViewAccessible::childCount() const { return Blocks(); }

QAccessibleInterface* ViewAccessible::child(int index) const {
  if (index < 0 || index >= Blocks()) return nullptr;
  return blocks_.Get(index, [&] { return new BlockAccessible(this, index); });
}

int ViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < Blocks(); ++i) {
    if (this->child(i) == child) return i;
  }
  return -1;
}

QAccessibleInterface* ViewAccessible::childAt(int, int) const { return nullptr; }

QAccessibleInterface* ViewAccessible::focusChild() const {
  const auto cursor = View()->Cursor();
  return cursor && View()->hasFocus() ? Cell(cursor->block, cursor->string, cursor->fret) : nullptr;
}

QAccessibleInterface* ViewAccessible::Cell(int block, int t, int fret) const {
  QAccessibleInterface* table = child(block);
  return table ? table->tableInterface()->cellAt(t - 1, fret) : nullptr;
}

void ViewAccessible::Reset() { blocks_.Clear(); }

void AnnounceCalculation(TChordClient& view) {
  ViewAccessible* iface = OwnAccessible<ViewAccessible>(view);
  if (!iface) return;
  iface->Reset();
  QAccessibleEvent described(&view, QAccessible::DescriptionChanged);
  Announce(described);
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleTableModelChangeEvent reset(iface->child(i), QAccessibleTableModelChangeEvent::ModelReset);
    Announce(reset);
  }
}

void AnnounceViewCursor(TChordClient& view) {
  ViewAccessible* iface = OwnAccessible<ViewAccessible>(view);
  const auto cursor = view.Cursor();
  if (!iface || !cursor || !view.hasFocus()) return;
  QAccessibleInterface* cell = iface->Cell(cursor->block, cursor->string, cursor->fret);
  if (!cell) return;
  QAccessibleEvent focus(cell, QAccessible::Focus);
  Announce(focus);
}

}  // namespace fretwise::gui
