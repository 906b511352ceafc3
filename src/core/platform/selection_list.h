#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/text_capacities.h"

namespace fretwise {

// One toolbar list of text entries with an optional selected entry: a
// QComboBox in the window, a plain list on the command line and in tests.
// Texts are bytes as the settings file holds them.
class SelectionList {
 public:
  virtual ~SelectionList() = default;

  virtual void Clear() = 0;
  // Appends; a sorted list puts the entry in its sorted place (case ignored).
  virtual void Append(std::string_view text) = 0;
  virtual int Count() const = 0;
  virtual std::string Text(int index) const = 0;
  // Index of the first entry that is text, byte for byte; -1 when none. A
  // list that holds its texts compares them where they are.
  virtual int IndexOf(std::string_view text) const;
  // -1 when nothing is selected.
  virtual int SelectedIndex() const = 0;
  // -1 clears the selection.
  virtual void Select(int index) = 0;
  virtual void CloseDropDown() = 0;
  // Height of the drop-down list, in lines of the system font.
  virtual void SetDropDownHeight(int lines) = 0;
  // A value that changes whenever the entries change (not the selection) and
  // that no other list state ever had (see NextListRevision), so that what is
  // derived from the entries can be kept while it stays the same.
  virtual std::uint64_t Revision() const = 0;
};

// A revision no list state had before.
std::uint64_t NextListRevision();

// The text of the selected entry, cut to capacity - 1 bytes; empty when none.
std::string SelectedText(const SelectionList& list, std::size_t capacity = kSelectionTextCapacity);
// The same; empty also when there is no list.
std::string SelectedText(const SelectionList* list, std::size_t capacity = kSelectionTextCapacity);

// Where a sorted list puts a new entry: after every entry it does not sort
// before (ASCII case ignored), so that equal names keep their order.
int SortedPlace(const SelectionList& list, std::string_view text);

// Index of the first entry, from the top, that begins with text, ASCII case
// ignored; -1 when none does. An empty text begins every entry.
int FindByPrefix(const SelectionList& list, std::string_view text);

// Index of the entry that is text, ASCII case ignored; else, with
// completing, the first from the top that begins with it; -1 when none.
// What a player types: D is D though Db stands above it.
int FindTyped(const SelectionList& list, std::string_view text, bool completing);

// Selects the first entry that begins with text (case ignored); when none
// does, the list is left with no selection.
void SelectByText(SelectionList& list, std::string_view text);

}  // namespace fretwise
