#pragma once
#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <functional>

class QAction;
class QHBoxLayout;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;

namespace fretwise::gui {

// File > Print preview: the printout's pages on screen, with a row of named
// controls for zoom, pages, orientation and layout, Page setup, Print and
// Close. Qt's own preview dialog leaves its page and zoom fields unnamed.
class PreviewDialog : public QDialog {
  Q_OBJECT

 public:
  // paint draws the document on the printer it is given, for the preview
  // and for Print, which asks through AskToPrint first.
  PreviewDialog(QPrinter& printer, std::function<void(QPrinter*)> paint, QWidget* parent);

  QPrintPreviewWidget& Pages() const { return *pages_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A button of the row for a command, named and keyed as given; text for
  // the name when the icon theme has no icon of that name.
  QAction* AddCommand(QHBoxLayout& row, const QString& name, const QString& description, const QString& icon,
                      const QList<QKeySequence>& keys, std::function<void()> run);
  void PageSetup();
  void Print();
  // Brings the fields, the checks and what is enabled in line with the pages.
  void Refresh();

  QPrinter& printer_;
  QPrintPreviewWidget* pages_ = nullptr;
  QSpinBox* zoom_ = nullptr;
  QSpinBox* page_ = nullptr;
  QLabel* pageCount_ = nullptr;
  QAction* fitWidth_ = nullptr;
  QAction* fitPage_ = nullptr;
  QAction* first_ = nullptr;
  QAction* previous_ = nullptr;
  QAction* next_ = nullptr;
  QAction* last_ = nullptr;
  QAction* portrait_ = nullptr;
  QAction* landscape_ = nullptr;
  QAction* single_ = nullptr;
  QAction* facing_ = nullptr;
  QAction* all_ = nullptr;
};

}  // namespace fretwise::gui
