#pragma once

namespace fretwise {

// FluidSynth, JACK and ALSA print to standard error whenever a device is
// missing; to this system a missing device only means no output. Silences
// them for the whole process (FluidSynth keeps its panic messages). Safe to
// call any number of times.
void QuietDeviceLibraries();

}  // namespace fretwise
