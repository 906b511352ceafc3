#pragma once
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

class QObject;

namespace fretwise::gui {

// Starts program with arguments, never through a shell, in a session of its
// own, so that it outlives the window as any program the user starts would;
// it is never killed. onFailure gets why it did not work: it could not start,
// or it ended with an error within watchFor of its start (an end after that
// is the user's business). onFailure is called on context's thread, and not
// at all once context is gone.
void StartWatched(const QString& program, const QStringList& arguments, std::chrono::milliseconds watchFor,
                  const QObject* context, std::function<void(const QString& failure)> onFailure);

}  // namespace fretwise::gui
