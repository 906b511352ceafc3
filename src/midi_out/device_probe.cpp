#include "midi_out/device_probe.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "midi_out/quiet_libraries.h"

namespace fretwise {

bool AlsaSequencerAvailable() {
  QuietDeviceLibraries();
  snd_seq_t* sequencer = nullptr;
  if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0) return false;
  snd_seq_close(sequencer);
  return true;
}

namespace {

// Where a running server has its socket, for JACK 1 and JACK 2, in the
// folder both use on Linux. Looked for first because opening a client, even
// one that may not start a server, runs "jackd -l" with JACK 1 to learn that
// folder: with no server there, nothing is started at all.
bool JackSocketPresent() {
  const char* named = std::getenv("JACK_DEFAULT_SERVER");
  const std::string server = named != nullptr && *named != '\0' ? named : "default";
  const std::string uid = std::to_string(::getuid());
  const std::filesystem::path folder = "/dev/shm";
  std::error_code ignored;
  return std::filesystem::exists(folder / ("jack-" + uid) / server / "jack_0", ignored) ||
         std::filesystem::exists(folder / ("jack_" + server + "_" + uid + "_0"), ignored);
}

}  // namespace

bool JackServerRunning() {
  if (!JackSocketPresent()) return false;
  QuietDeviceLibraries();
  jack_status_t status{};
  jack_client_t* client = jack_client_open("fretwise-probe", JackNoStartServer, &status);
  if (client == nullptr) return false;
  jack_client_close(client);
  return true;
}

}  // namespace fretwise
