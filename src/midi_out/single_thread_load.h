#pragma once

namespace fretwise {

// FluidSynth prepares a soundfont's samples in an OpenMP team, whose threads
// then spin on every processor long after the load. Makes OpenMP regions
// started from the calling thread run on it alone, when OpenMP is loaded at
// all. Loading a General MIDI font takes no longer on one thread.
void LoadOnThisThreadOnly();

}  // namespace fretwise
