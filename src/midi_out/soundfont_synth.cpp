/*
 * Loads a soundfont into a FluidSynth synthesiser and turns packed short MIDI messages into calls
 * on it. Create gives back either a fully loaded object or nothing, and that object owns both the
 * settings and the synth built from them. Apply decodes one message at a time into that synth and
 * keeps no state of its own.
 */
#include "midi_out/soundfont_synth.h"

#include "midi_out/quiet_libraries.h"
#include "midi_out/single_thread_load.h"

namespace fretwise {

std::unique_ptr<SoundFontSynth> SoundFontSynth::Create(const std::filesystem::path& soundFont,
                                                       double sampleRate) {
  QuietDeviceLibraries();
  // Checked first: FluidSynth hands files it does not know to libinstpatch,
  // which complains on standard error.
  if (!fluid_is_soundfont(soundFont.c_str())) return nullptr;
  fluid_settings_t* settings = new_fluid_settings();
  if (settings == nullptr) return nullptr;
  // The settings are filled in before new_fluid_synth, which reads them as it builds the synth.
  fluid_settings_setint(settings, "synth.verbose", 0);
  fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
  // One rendering thread: the audio driver's, no mixer threads waiting beside it.
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  // Samples are read when a preset is chosen, not the whole font at the start.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (synth == nullptr) {
    delete_fluid_settings(settings);
    return nullptr;
  }
  // From here the object owns both handles, so a failed load below frees them through the
  // destructor.
  std::unique_ptr<SoundFontSynth> loaded(new SoundFontSynth(settings, synth));
  // Must come before fluid_synth_sfload, as it only affects OpenMP regions started after it on
  // this thread.
  LoadOnThisThreadOnly();
  if (fluid_synth_sfload(synth, soundFont.c_str(), 1) == FLUID_FAILED) return nullptr;
  return loaded;
}

SoundFontSynth::SoundFontSynth(fluid_settings_t* settings, fluid_synth_t* synth)
    : settings_(settings), synth_(synth) {}

SoundFontSynth::~SoundFontSynth() {
  // The synth goes first because it still uses the settings it was made from.
  delete_fluid_synth(synth_);
  delete_fluid_settings(settings_);
}

void SoundFontSynth::Apply(std::uint32_t shortMessage) {
  // The status is in the lowest byte: 0x00643C90 gives status 0x90, channel 0, first 60 and second
  // 100, a note on.
  const int status = static_cast<int>(shortMessage & 0xFF);
  const int channel = status & 0x0F;
  const int first = static_cast<int>((shortMessage >> 8) & 0x7F);
  const int second = static_cast<int>((shortMessage >> 16) & 0x7F);
  switch (status & 0xF0) {
    case 0x80:
      fluid_synth_noteoff(synth_, channel, first);
      break;
    case 0x90:
      if (second == 0)
        fluid_synth_noteoff(synth_, channel, first);
      else
        fluid_synth_noteon(synth_, channel, first, second);
      break;
    case 0xA0:
      fluid_synth_key_pressure(synth_, channel, first, second);
      break;
    case 0xB0:
      fluid_synth_cc(synth_, channel, first, second);
      break;
    case 0xC0:
      fluid_synth_program_change(synth_, channel, first);
      break;
    case 0xD0:
      fluid_synth_channel_pressure(synth_, channel, first);
      break;
    case 0xE0:
      // The low seven bits come first: data bytes 0x00 and 0x40 give 64 << 7 = 8192, the centre of
      // the 14-bit range.
      fluid_synth_pitch_bend(synth_, channel, first | (second << 7));
      break;
    default:
      break;
  }
}

}  // namespace fretwise
