#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/midi/arpeggio_state.h"
#include "core/midi/play_notes.h"
#include "core/platform/error_sink.h"
#include "core/platform/message_boxes.h"
#include "core/platform/scheduler.h"
#include "core/platform/selection_list.h"
#include "core/settings/private_profile.h"
#include "core/settings/run_state.h"
#include "core/settings/settings.h"
#include "core/view/kept_calculation.h"
#include "core/view/selection.h"

namespace fretwise {

// Everything one run shares: the settings file, the loaded settings, the run
// state and the host's services. Handed to the operations instead of globals,
// so that tests can build as many as they like.
struct Context {
  explicit Context(std::filesystem::path iniFile) : Profile(std::move(iniFile)) {}

  PrivateProfile Profile;
  TSettings Settings;
  TRunState Run;
  Selection Lists;
  KeptCalculation Calculation;  // the last Calculate's: what the view shows
  std::string ErrorText;  // message of the last rejected entry, at most 127 bytes
  ErrorSink* Errors = nullptr;
  MessageBoxes* Messages = nullptr;
  // The arpeggio pauses and the note-off timers; none: an arpeggio leaves back
  // to back and no note-off timer fires.
  Scheduler* Timer = nullptr;
  ArpeggioState Arpeggio;

  // The run's playing state for the MIDI operations, on the scheduler of now.
  NotePlayer Player() { return {Run, Arpeggio, Settings, Timer}; }
};

// The notation notes are written in: the setting, Auto as the desktop's language says.
inline NoteNotation NotationOf(const Context& ctx) { return NotationInUse(ctx.Settings.Notation, ctx.Run.Language); }

}  // namespace fretwise
