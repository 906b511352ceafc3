#include "midi_out/device_module.h"
#include "midi_out/device_outputs.h"

// What the module exports: the one symbol the program looks up.
extern "C" __attribute__((visibility("default"))) const fretwise::DeviceModuleFunctions fretwise_device_module{
    FRETWISE_VERSION, &fretwise::InstallTextLookup, &fretwise::OpenDeviceOutput, &fretwise::ListDevicePorts, &fretwise::RenderToWav};
