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

// The bass of a slash chord symbol typed for a key and chord ("G/B" selects
// G and maj): their shapes are then only those with this lowest note.
struct TypedBass {
  std::string Key;    // the key and chord texts it was typed with
  std::string Chord;
  std::string Name;   // as typed, "B"
  int Pitch = -1;     // its pitch class, -1 for none
  bool operator==(const TypedBass&) const = default;
  // Whether it stands for the key and chord of selection.
  bool Of(const SelectionTexts& selection) const {
    return Pitch >= 0 && selection.Key == Key && selection.Chord == Chord;
  }
};

}  // namespace fretwise
