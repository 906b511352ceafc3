#include "midi_out/single_thread_load.h"

#include <dlfcn.h>

#include <cstring>

namespace fretwise {

void LoadOnThisThreadOnly() {
  // Looked up, not linked: FluidSynth may be built without OpenMP.
  void* openMp = dlopen("libgomp.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (openMp == nullptr) return;
  if (void* symbol = dlsym(openMp, "omp_set_num_threads"); symbol != nullptr) {
    void (*setNumThreads)(int) = nullptr;
    std::memcpy(&setNumThreads, &symbol, sizeof setNumThreads);
    setNumThreads(1);  // the calling thread's own setting: other threads keep theirs
  }
  dlclose(openMp);  // the reference RTLD_NOLOAD took
}

}  // namespace fretwise
