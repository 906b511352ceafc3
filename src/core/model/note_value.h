#pragma once
#include "core/model/note_types.h"

namespace fretwise {

// A NoteCode read as octave x 16 + pitch class (C = 0), or as semitones
// counted from C of octave 0 (octave x 12 + pitch class): the one place where
// the two forms meet. No range checks: callers decide what a code past
// octave 9 or a pitch class above 11 means.
class NoteValue {
 public:
  constexpr explicit NoteValue(NoteCode code) : code_(code) {}
  static constexpr NoteValue Of(int octave, int pitchClass) {
    return NoteValue(static_cast<NoteCode>(octave * 16 + pitchClass));
  }
  // semitones at least 0.
  static constexpr NoteValue FromSemitones(int semitones) { return Of(semitones / 12, semitones % 12); }

  constexpr NoteCode Code() const { return code_; }
  // The whole code / 16, not only its four octave bits.
  constexpr int Octave() const { return code_ / 16; }
  constexpr int PitchClass() const { return code_ % 16; }
  constexpr int Semitones() const { return Octave() * 12 + PitchClass(); }
  // Not negative and a pitch class 0..11.
  constexpr bool Pitched() const { return code_ >= 0 && PitchClass() <= 11; }

 private:
  NoteCode code_;
};

}  // namespace fretwise
