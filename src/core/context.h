#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/midi/arpeggio_state.h"
#include "core/platform/error_sink.h"
#include "core/platform/message_boxes.h"
#include "core/platform/scheduler.h"
#include "core/platform/selection_list.h"
#include "core/settings/private_profile.h"
#include "core/settings/run_state.h"
#include "core/settings/settings.h"

namespace fretwise {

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
};

// Everything one run shares: the settings file, the loaded settings, the run
// state and the host's services. Handed to the operations instead of globals,
// so that tests can build as many as they like.
struct Context {
  explicit Context(std::filesystem::path iniFile) : Profile(std::move(iniFile)) {}

  PrivateProfile Profile;
  TSettings Settings;
  TRunState Run;
  Selection Lists;
  SelectionTexts CalculatedSelection;  // read by the last Calculate: what the view shows
  // The frets of the shape played last (in the order of the tuning
  // definition, -1 muted), marked on the view until the next Calculate.
  std::vector<int> MarkedShape;
  std::string ErrorText;  // message of the last rejected entry, at most 127 bytes
  ErrorSink* Errors = nullptr;
  MessageBoxes* Messages = nullptr;
  // The arpeggio pauses and the note-off timers; none: an arpeggio leaves back
  // to back and no note-off timer fires.
  Scheduler* Timer = nullptr;
  ArpeggioState Arpeggio;
};

}  // namespace fretwise
