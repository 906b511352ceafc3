#pragma once

namespace fretwise {

// Whether the ALSA sequencer can be opened. RtMidi throws from its
// constructor (and prints) when it cannot, so it is asked only when this holds.
bool AlsaSequencerAvailable();

// Whether a JACK server (the one JACK_DEFAULT_SERVER names, else the default)
// is running; never starts one.
bool JackServerRunning();

}  // namespace fretwise
