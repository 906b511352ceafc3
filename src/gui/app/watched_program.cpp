#include "gui/app/watched_program.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <memory>
#include <set>

namespace fretwise::gui {

namespace {

// The programs still running. A QProcess kills its program when it is
// destroyed, so those still running at the end are never destroyed.
std::set<QProcess*>& Running() {
  static auto* running = new std::set<QProcess*>;
  return *running;
}

void Release(QProcess* process) {
  Running().erase(process);
  process->deleteLater();
}

}  // namespace

void StartWatched(const QString& program, const QStringList& arguments, std::chrono::milliseconds watchFor,
                  const QObject* context, std::function<void(const QString& failure)> onFailure) {
  auto* process = new QProcess;
  Running().insert(process);
  process->setProgram(program);
  process->setArguments(arguments);
  // It may outlive us: it writes where we write, never into a pipe of ours.
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  process->setChildProcessModifier([] { ::setsid(); });

  const QPointer<const QObject> watcher(context);
  auto started = std::make_shared<QElapsedTimer>();
  const auto report = [watcher, onFailure](const QString& failure) {
    if (watcher) onFailure(failure);
  };
  QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    Release(process);
    report(QCoreApplication::translate("Editor", "could not be started"));
  });
  QObject::connect(process, &QProcess::finished, process,
                   [process, report, started, watchFor](int exitCode, QProcess::ExitStatus status) {
                     Release(process);
                     if (status == QProcess::NormalExit && exitCode == 0) return;
                     if (started->hasExpired(watchFor.count())) return;
                     report(status == QProcess::NormalExit
                                ? QCoreApplication::translate("Editor", "failed with exit status %1").arg(exitCode)
                                : QCoreApplication::translate("Editor", "stopped abnormally"));
                   });
  started->start();
  process->start();
}

}  // namespace fretwise::gui
