#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "cli/cli_error.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/waiting_scheduler.h"
#include "core/midi/play_notes.h"
#include "core/view/calculate.h"
#include "midi_out/device_module.h"
#include "midi_out/midi_output_factory.h"
#include "midi_out/recorder_output.h"
#include "midi_out/soundfont_finder.h"
#include "midi_out/timed_capture.h"
#include "midi_out/wav_render.h"

namespace fretwise::cli {

namespace {

struct PlayArgs {
  SelectionArgs selection;
  NoteArgs notes;
  bool strict = false;
  bool arpeggio = false;
  std::string midiLog;
  std::string wav;
};

// The log alone with --midi-log, so that a logged play is silent and the
// same everywhere. Nothing when only --wav is given: the capture alone takes
// the messages then. Otherwise the device the window would open.
// The FRETWISE_MIDI_LOG log is one the command line tells of too.
std::unique_ptr<MidiOutput> OpenPlayOutput(const PlayArgs& args, const PrivateProfile& profile,
                                           RecorderOutput*& log, std::string& logFailure) {
  if (!args.midiLog.empty()) {
    auto recorder = std::make_unique<RecorderOutput>(args.midiLog);
    if (!recorder->Good()) throw CliError(2, "cannot write MIDI log: " + args.midiLog);
    log = recorder.get();
    return recorder;
  }
  if (!args.wav.empty()) return nullptr;
  MidiOutputRequest request = ReadMidiOutputRequest(profile);
  request.logFailure = [&logFailure](const std::string& failure) { logFailure = failure; };
  OpenedMidiOutput opened = OpenMidiOutput(request);
  if (!opened.output) throw CliError(2, "no MIDI output (--midi-log FILE writes the messages to a file)");
  return std::move(opened.output);
}

// The devices are opened for the synth of --wav and for any play without
// --midi-log; a play that cannot have them stops before it starts.
void RequireDevices(const PlayArgs& args) {
  if (args.wav.empty() && !args.midiLog.empty()) return;
  if (const std::string problem = DeviceModuleProblem(); !problem.empty()) throw CliError(2, problem);
}

std::filesystem::path WavSoundFont(const Context& ctx) {
  const auto found = FindSoundFont(ctx.Profile);
  if (!found) throw CliError(2, "no General MIDI soundfont for --wav: set [Parameter] SoundFont");
  return *found;
}

// The file runs until the play has silenced its notes, at least 1 s (with
// MidiTime 0 the play silences at once).
void WritePlayWav(const std::filesystem::path& soundFont, const TimedCapture& capture, const std::string& wav) {
  const double seconds = std::max(1.0, capture.Elapsed());
  if (const std::string error = RenderToWav(soundFont, capture.Messages(), seconds, wav); !error.empty())
    throw CliError(2, error);
}

}  // namespace

// Sounds the play list of one selection as the Calculate command does with
// MIDI play on, holds it MidiTime seconds (after the last arpeggio note) and
// silences it.
void AddPlayCommand(CLI::App& app, const GlobalOptions& global) {
  auto args = std::make_shared<PlayArgs>();
  CLI::App* command = app.add_subcommand("play", "sound the chord of a selection on the MIDI output");
  AddSelectionOptions(*command, args->selection);
  AddNoteOptions(*command, args->notes);
  command->add_flag("--strict", args->strict, "match chord tones only at the octave written");
  command->add_flag("--arpeggio", args->arpeggio, "one note after another, MidiArpDelay ms apart");
  command->add_option("--midi-log", args->midiLog, "write each short message as 8 hex digits a line");
  command->add_option("--wav", args->wav, "render the play with the built-in synth into a WAV file");
  command->callback([&global, args] {
    CliSession session(global.ini, args->strict);
    const NoteOverride notes(session, args->notes);
    session.Select(args->selection);
    RequireDevices(*args);
    RecorderOutput* log = nullptr;
    std::string logFailure;
    std::unique_ptr<MidiOutput> output = OpenPlayOutput(*args, session.Ctx().Profile, log, logFailure);
    WaitingScheduler scheduler;
    Context& ctx = session.Ctx();
    const std::filesystem::path soundFont = args->wav.empty() ? "" : WavSoundFont(ctx);
    TimedCapture capture(output.get());
    ctx.Timer = &scheduler;
    ctx.Run.MidiOut = &capture;
    ctx.Run.Arpeggio = args->arpeggio;
    if (!CalculateVoicings(ctx, true).found) throw CliError(2, "nothing to calculate for this selection");
    scheduler.RunAll();  // the arpeggio, to its last pause
    scheduler.After(std::max<int>(ctx.Settings.MidiTime, 0) * 1000, [&ctx] {
      if (ctx.Run.NotesSounding) SilenceNotes(ctx.Player());
    });
    scheduler.RunAll();
    ctx.Run.MidiOut = nullptr;
    ctx.Timer = nullptr;
    if (log != nullptr) logFailure = log->Finish();
    if (!logFailure.empty()) throw CliError(2, logFailure);
    if (!args->wav.empty()) WritePlayWav(soundFont, capture, args->wav);
  });
}

}  // namespace fretwise::cli
