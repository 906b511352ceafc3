// The yardstick for the window's start-up: a QMainWindow shown maximized that
// draws one line of text and quits once that first paint has been processed.
// Timed as a whole process beside the real window by bench/gui_startup.sh.
#include <QApplication>
#include <QMainWindow>
#include <QMetaObject>
#include <QPainter>
#include <QWidget>

namespace {

class OneLine : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("C maj7: 1 3 5 7"));
    // Queued, so that the paint in progress is finished and flushed first.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new OneLine);
  window.showMaximized();
  return QApplication::exec();
}
