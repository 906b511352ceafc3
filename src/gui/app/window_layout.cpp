#include "gui/app/window_layout.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QSplitter>

namespace fretwise::gui {

namespace {

constexpr const char* kFileName = "window-layout";
// Raised when the file's layout changes; an older file is then ignored. The
// splitter's state and the zoom follow the window's as optional last fields,
// so that files with and without them read in either version.
constexpr quint32 kFormat = 1;

QString LayoutFile(const std::filesystem::path& stateFolder) {
  return QFile::decodeName((stateFolder / kFileName).c_str());
}

// A screen that has since gone (a laptop undocked) would leave the window where
// nobody can reach it.
void MoveOntoAScreen(QMainWindow& window) {
  const QRect frame = window.frameGeometry();
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->availableGeometry().intersects(frame)) return;
  }
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return;
  const QRect available = primary->availableGeometry();
  QRect placed = frame;
  placed.setSize(frame.size().boundedTo(available.size()));
  placed.moveCenter(available.center());
  window.move(placed.topLeft());
  window.resize(window.size().boundedTo(available.size()));
}

}  // namespace

bool RestoreWindowLayout(QMainWindow& window, const std::filesystem::path& stateFolder, QSplitter* splitter,
                         int* zoom) {
  if (stateFolder.empty()) return false;
  QFile file(LayoutFile(stateFolder));
  if (!file.open(QIODevice::ReadOnly)) return false;
  QDataStream in(&file);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 format = 0;
  QByteArray geometry;
  QByteArray state;
  in >> format >> geometry >> state;
  if (in.status() != QDataStream::Ok || format != kFormat) return false;
  if (!window.restoreGeometry(geometry)) return false;
  window.restoreState(state);
  if (!in.atEnd()) {
    QByteArray divided;
    in >> divided;
    if (in.status() == QDataStream::Ok && splitter && !divided.isEmpty()) splitter->restoreState(divided);
  }
  if (!in.atEnd()) {
    qint32 percent = 0;
    in >> percent;
    if (zoom && in.status() == QDataStream::Ok && percent > 0) *zoom = percent;
  }
  MoveOntoAScreen(window);
  return true;
}

void SaveWindowLayout(const QMainWindow& window, const std::filesystem::path& stateFolder,
                      const QSplitter* splitter, int zoom) {
  if (stateFolder.empty()) return;
  const QString folder = QFile::decodeName(stateFolder.c_str());
  if (!QDir().mkpath(folder)) return;
  QSaveFile file(LayoutFile(stateFolder));
  if (!file.open(QIODevice::WriteOnly)) return;
  QDataStream out(&file);
  out.setVersion(QDataStream::Qt_6_0);
  // An empty splitter state keeps the zoom at its place in the file.
  out << kFormat << window.saveGeometry() << window.saveState() << (splitter ? splitter->saveState() : QByteArray())
      << static_cast<qint32>(zoom);
  if (out.status() == QDataStream::Ok) file.commit();
}

}  // namespace fretwise::gui
