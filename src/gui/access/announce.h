#pragma once
#include <QAccessible>
#include <functional>

namespace fretwise::gui {

// Every change the painted widgets announce goes through here: to Qt, which
// passes it on to the desktop's bus while a screen reader listens, and to
// the one listener a test may set (Qt drops events while none is active).
using AnnouncementListener = std::function<void(QAccessibleEvent&)>;
void SetAnnouncementListener(AnnouncementListener listener);
void Announce(QAccessibleEvent& event);

// The interface of our own that the factory made for widget; null when the
// widget has another (no factory installed) or none.
template <typename Interface>
Interface* OwnAccessible(QObject& widget) {
  return dynamic_cast<Interface*>(QAccessible::queryAccessibleInterface(&widget));
}

}  // namespace fretwise::gui
