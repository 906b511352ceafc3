// Copy: the view on the clipboard as an image.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "gui/app/chord_frame.h"
#include "gui/view/chord_client.h"

namespace fretwise::gui {

// The whole view, as large as its content, not only the part scrolled into the window.
void TChordFrame::CmCopy() {
  const QSize window = client_->viewport()->size();
  QImage image(std::max({1, window.width(), client_->ContentWidth()}),
               std::max({1, window.height(), client_->ContentHeight()}),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    client_->PaintOn(painter);
  }
  QApplication::clipboard()->setImage(image);
  ShowStatus(tr("The view has been copied as an image."));
}

}  // namespace fretwise::gui
