#pragma once
#include <QAccessible>
#include <functional>
#include <map>

namespace fretwise::gui {

// The accessible children of a painted widget, made when first asked for and
// registered with Qt's cache, so that a screen reader finds the same object
// each time it asks; Clear drops them when what they stand for is gone.
class ChildCache {
 public:
  ChildCache() = default;
  ChildCache(const ChildCache&) = delete;
  ChildCache& operator=(const ChildCache&) = delete;
  ~ChildCache() { Clear(); }

  QAccessibleInterface* Get(int key, const std::function<QAccessibleInterface*()>& make) {
    const auto found = ids_.find(key);
    if (found != ids_.end()) return QAccessible::accessibleInterface(found->second);
    QAccessibleInterface* child = make();
    ids_.emplace(key, QAccessible::registerAccessibleInterface(child));
    return child;
  }
  void Clear() {
    // Taken out first: deleting a child may clear its own children.
    std::map<int, QAccessible::Id> ids;
    ids.swap(ids_);
    for (const auto& entry : ids) QAccessible::deleteAccessibleInterface(entry.second);
  }

 private:
  std::map<int, QAccessible::Id> ids_;
};

}  // namespace fretwise::gui
