#include "midi_out/device_probe.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include "midi_out/quiet_libraries.h"

namespace fretwise {

bool AlsaSequencerAvailable() {
  QuietDeviceLibraries();
  snd_seq_t* sequencer = nullptr;
  if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0) return false;
  snd_seq_close(sequencer);
  return true;
}

bool JackServerRunning() {
  QuietDeviceLibraries();
  jack_status_t status{};
  jack_client_t* client = jack_client_open("fretwise-probe", JackNoStartServer, &status);
  if (client == nullptr) return false;
  jack_client_close(client);
  return true;
}

}  // namespace fretwise
