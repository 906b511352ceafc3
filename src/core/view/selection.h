#pragma once
#include <string>

namespace fretwise {

class SelectionList;

// The five toolbar lists (non-owning).
struct Selection {
  SelectionList* KeyCombo = nullptr;
  SelectionList* ChordCombo = nullptr;
  SelectionList* FretCombo = nullptr;
  SelectionList* RootStringCombo = nullptr;
  SelectionList* TuningCombo = nullptr;
};

// The texts of the five selections as a calculation read them.
struct SelectionTexts {
  std::string Key;
  std::string Chord;
  std::string FretWindow;   // "FD:", the half-width of the fret window
  std::string RootStrings;  // "RS:", the number of root strings
  std::string Tuning;
  bool operator==(const SelectionTexts&) const = default;
};

}  // namespace fretwise
