#include "gui/print/preview_dialog.h"

#include <QAction>
#include <QActionGroup>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/print/print_dialog.h"

namespace fretwise::gui {

namespace {

QActionGroup* Group(QObject* owner, std::initializer_list<QAction*> actions,
                    QActionGroup::ExclusionPolicy policy = QActionGroup::ExclusionPolicy::Exclusive) {
  auto* group = new QActionGroup(owner);
  group->setExclusionPolicy(policy);
  for (QAction* action : actions) {
    action->setCheckable(true);
    group->addAction(action);
  }
  return group;
}

}  // namespace

PreviewDialog::PreviewDialog(QPrinter& printer, std::function<void(QPrinter*)> paint, QWidget* parent)
    : QDialog(parent), printer_(printer) {
  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  // Made in the order Tab visits them, left to right.
  fitWidth_ = AddCommand(*row, tr("Fit width"), tr("Zoom so that the page fills the window's width"),
                         QStringLiteral("zoom-fit-width"), {}, [this] {
                           pages_->setZoomMode(QPrintPreviewWidget::FitToWidth);
                         });
  fitPage_ = AddCommand(*row, tr("Fit page"), tr("Zoom so that the whole page fits in the window"),
                        QStringLiteral("zoom-fit-best"), {}, [this] {
                          pages_->setZoomMode(QPrintPreviewWidget::FitInView);
                        });
  Group(this, {fitWidth_, fitPage_}, QActionGroup::ExclusionPolicy::ExclusiveOptional);
  AddCommand(*row, tr("Zoom out"), tr("Show the pages smaller"), QStringLiteral("zoom-out"),
             {QKeySequence::ZoomOut}, [this] { pages_->zoomOut(); });
  zoom_ = new QSpinBox(this);
  zoom_->setRange(5, 1000);
  zoom_->setSuffix(QStringLiteral("%"));
  zoom_->setSingleStep(10);
  zoom_->setKeyboardTracking(false);
  zoom_->setAccessibleName(tr("Zoom"));
  zoom_->setToolTip(tr("The size the pages are shown at, in percent; type a size and press Enter"));
  connect(zoom_, &QSpinBox::valueChanged, this, [this](int percent) {
    pages_->setZoomFactor(percent / 100.0);
    Refresh();
  });
  row->addWidget(zoom_);
  AddCommand(*row, tr("Zoom in"), tr("Show the pages larger"), QStringLiteral("zoom-in"),
             {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence::ZoomIn}, [this] { pages_->zoomIn(); });
  row->addSpacing(12);

  first_ = AddCommand(*row, tr("First page"), tr("Go to the first page"), QStringLiteral("go-first"),
                      {QKeySequence(Qt::Key_Home)}, [this] { pages_->setCurrentPage(1); });
  previous_ = AddCommand(*row, tr("Previous page"), tr("Go back one page"), QStringLiteral("go-previous"),
                         {QKeySequence(Qt::Key_PageUp)}, [this] { pages_->setCurrentPage(pages_->currentPage() - 1); });
  page_ = new QSpinBox(this);
  page_->setKeyboardTracking(false);
  page_->setAccessibleName(tr("Page"));
  page_->setToolTip(tr("The page shown; type a page number and press Enter to go to it"));
  connect(page_, &QSpinBox::valueChanged, this, [this](int page) {
    pages_->setCurrentPage(page);
    Refresh();
  });
  row->addWidget(page_);
  pageCount_ = new QLabel(this);
  row->addWidget(pageCount_);
  next_ = AddCommand(*row, tr("Next page"), tr("Go on one page"), QStringLiteral("go-next"),
                     {QKeySequence(Qt::Key_PageDown)}, [this] { pages_->setCurrentPage(pages_->currentPage() + 1); });
  last_ = AddCommand(*row, tr("Last page"), tr("Go to the last page"), QStringLiteral("go-last"),
                     {QKeySequence(Qt::Key_End)}, [this] { pages_->setCurrentPage(pages_->pageCount()); });
  row->addSpacing(12);

  portrait_ = AddCommand(*row, tr("Portrait"), tr("Print the pages upright, taller than wide"),
                         QStringLiteral("object-rotate-left"), {}, [this] { pages_->setPortraitOrientation(); });
  landscape_ = AddCommand(*row, tr("Landscape"), tr("Print the pages on their side, wider than tall"),
                          QStringLiteral("object-rotate-right"), {}, [this] { pages_->setLandscapeOrientation(); });
  Group(this, {portrait_, landscape_});
  row->addSpacing(12);

  single_ = AddCommand(*row, tr("Single page"), tr("Show one page at a time"), QString(), {},
                       [this] { pages_->setSinglePageViewMode(); });
  facing_ = AddCommand(*row, tr("Facing pages"), tr("Show the pages in pairs, side by side as in a book"),
                       QString(), {}, [this] { pages_->setFacingPagesViewMode(); });
  all_ = AddCommand(*row, tr("All pages"), tr("Show every page at once"), QString(), {}, [this] {
    pages_->setAllPagesViewMode();
    pages_->fitInView();
  });
  Group(this, {single_, facing_, all_});
  row->addSpacing(12);

  AddCommand(*row, tr("Page setup"), tr("Choose the paper size, orientation and margins"),
             QStringLiteral("document-page-setup"), {}, [this] { PageSetup(); });
  row->addStretch(1);
  AddCommand(*row, tr("Print"), tr("Print these pages"), QStringLiteral("document-print"), {QKeySequence::Print},
             [this] { Print(); });
  AddCommand(*row, tr("Close"), tr("Close the preview without printing"), QStringLiteral("window-close"), {},
             [this] { reject(); });

  pages_ = new QPrintPreviewWidget(&printer_, this);
  // The widget's page area takes the focus to scroll; it is named as the pages.
  for (QWidget* area : {static_cast<QWidget*>(pages_), static_cast<QWidget*>(pages_->findChild<QGraphicsView*>())}) {
    if (!area) continue;
    area->setAccessibleName(tr("Pages"));
    area->setAccessibleDescription(tr("The pages as they will be printed"));
  }
  connect(pages_, &QPrintPreviewWidget::paintRequested, this, std::move(paint));
  connect(pages_, &QPrintPreviewWidget::previewChanged, this, &PreviewDialog::Refresh);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(pages_, 1);

  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    resize(screen->availableGeometry().size() * 3 / 4);
  }
  Refresh();
}

QAction* PreviewDialog::AddCommand(QHBoxLayout& row, const QString& name, const QString& description,
                                   const QString& icon, const QList<QKeySequence>& keys, std::function<void()> run) {
  auto* action = new QAction(name, this);
  if (!icon.isEmpty()) action->setIcon(QIcon::fromTheme(icon));
  action->setToolTip(description);
  action->setShortcuts(keys);
  connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
    run();
    Refresh();
  });
  auto* button = new QToolButton(this);
  button->setDefaultAction(action);
  button->setAccessibleName(name);
  button->setAutoRaise(true);
  // Tool buttons take no focus by default; here they are the dialog's controls.
  button->setFocusPolicy(Qt::StrongFocus);
  row.addWidget(button);
  return action;
}

void PreviewDialog::PageSetup() {
  QPageSetupDialog dialog(&printer_, this);
  if (dialog.exec() == QDialog::Accepted) pages_->updatePreview();
}

void PreviewDialog::Print() {
  if (!AskToPrint(printer_, this)) return;
  pages_->print();
  accept();
}

void PreviewDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // In the fit modes the zoom follows the window.
  Refresh();
}

void PreviewDialog::Refresh() {
  if (!pages_) return;
  const int pages = pages_->pageCount();
  const int current = pages_->currentPage();
  {
    const QSignalBlocker blockPage(page_);
    page_->setRange(pages > 0 ? 1 : 0, pages);
    page_->setValue(current);
    const QSignalBlocker blockZoom(zoom_);
    zoom_->setValue(qRound(pages_->zoomFactor() * 100));
  }
  pageCount_->setText(tr("of %1").arg(pages));
  page_->setAccessibleDescription(tr("Page %1 of %2").arg(current).arg(pages));
  first_->setEnabled(current > 1);
  previous_->setEnabled(current > 1);
  next_->setEnabled(current < pages);
  last_->setEnabled(current < pages);
  fitWidth_->setChecked(pages_->zoomMode() == QPrintPreviewWidget::FitToWidth);
  fitPage_->setChecked(pages_->zoomMode() == QPrintPreviewWidget::FitInView);
  portrait_->setChecked(pages_->orientation() == QPageLayout::Portrait);
  landscape_->setChecked(pages_->orientation() == QPageLayout::Landscape);
  single_->setChecked(pages_->viewMode() == QPrintPreviewWidget::SinglePageView);
  facing_->setChecked(pages_->viewMode() == QPrintPreviewWidget::FacingPagesView);
  all_->setChecked(pages_->viewMode() == QPrintPreviewWidget::AllPagesView);
}

}  // namespace fretwise::gui
