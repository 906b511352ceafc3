// The yardstick for the window's start-up: a bare QMainWindow shown maximized
// that quits once its first paint has been processed. Timed as a whole process
// beside the real window by bench/gui_startup.sh.
#include <QApplication>
#include <QMainWindow>
#include <QMetaObject>

namespace {

class EmptyWindow : public QMainWindow {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QMainWindow::paintEvent(event);
    // Queued, so that the paint in progress is finished and flushed first.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  EmptyWindow window;
  window.showMaximized();
  return QApplication::exec();
}
