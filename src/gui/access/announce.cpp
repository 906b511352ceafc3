#include "gui/access/announce.h"

namespace fretwise::gui {

namespace {

AnnouncementListener& Listener() {
  static AnnouncementListener listener;
  return listener;
}

}  // namespace

void SetAnnouncementListener(AnnouncementListener listener) { Listener() = std::move(listener); }

void Announce(QAccessibleEvent& event) {
  if (Listener()) Listener()(event);
  QAccessible::updateAccessibility(&event);
}

}  // namespace fretwise::gui
