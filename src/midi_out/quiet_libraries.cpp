/*
 * Replaces the libraries' process-wide message handlers with silence, once, however many threads
 * call at the same time.
 */
#include "midi_out/quiet_libraries.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <jack/jack.h>

#include <mutex>

namespace fretwise {

namespace {

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}
void IgnoreJack(const char*) {}

}  // namespace

void QuietDeviceLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    // With a null function FluidSynth discards the messages of that level.
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, nullptr, nullptr);
    jack_set_error_function(IgnoreJack);
    jack_set_info_function(IgnoreJack);
    snd_lib_error_set_handler(IgnoreAlsa);
  });
}

}  // namespace fretwise
