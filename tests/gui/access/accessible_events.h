#pragma once
// Records what the accessibility layer announces, as a screen reader would
// hear it, while it lives.
#include <QAccessible>
#include <QString>
#include <vector>

#include "gui/access/announce.h"

namespace fretwise::gui::testing {

struct HeardEvent {
  QAccessible::Event type;
  QAccessible::Role role;
  QString name;
  QObject* object;
};

class AccessibleEvents {
 public:
  AccessibleEvents() {
    SetAnnouncementListener([this](QAccessibleEvent& event) { Hear(event); });
  }
  ~AccessibleEvents() {
    SetAnnouncementListener(nullptr);
  }
  AccessibleEvents(const AccessibleEvents&) = delete;
  AccessibleEvents& operator=(const AccessibleEvents&) = delete;

  const std::vector<HeardEvent>& Events() const { return events_; }
  void Clear() { events_.clear(); }
  // The names of the objects that raised events of this type, in order.
  std::vector<QString> NamesOf(QAccessible::Event type) const {
    std::vector<QString> names;
    for (const HeardEvent& event : events_) {
      if (event.type == type) names.push_back(event.name);
    }
    return names;
  }
  int Count(QAccessible::Event type, QAccessible::Role role) const {
    int count = 0;
    for (const HeardEvent& event : events_) count += event.type == type && event.role == role ? 1 : 0;
    return count;
  }

 private:
  void Hear(QAccessibleEvent& event) {
    QAccessibleInterface* iface = event.accessibleInterface();
    events_.push_back({event.type(), iface ? iface->role() : QAccessible::NoRole,
                       iface ? iface->text(QAccessible::Name) : QString(), event.object()});
  }

  std::vector<HeardEvent> events_;
};

}  // namespace fretwise::gui::testing
