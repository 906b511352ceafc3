#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/midi_output.h"
#include "core/platform/translation.h"
#include "midi_out/wav_render.h"

namespace fretwise {

// The device backends built as a module of their own, which the command line
// opens only to play, so that its other commands never load a sound library.
struct DeviceModuleFunctions {
  const char* version;  // FRETWISE_VERSION of the build: a module of another build is refused
  // The program's text lookup, installed in the module's own core when it is
  // opened, so that the names of its outputs follow the window's language.
  void (*installTextLookup)(TextLookup lookup);
  std::unique_ptr<MidiOutput> (*openDeviceOutput)(std::string_view midiDevice,
                                                  const std::optional<std::filesystem::path>& soundFont);
  std::vector<std::string> (*listDevicePorts)();
  std::string (*renderToWav)(const std::filesystem::path& soundFont, std::vector<TimedMessage> messages,
                             double lengthSeconds, const std::filesystem::path& wavFile);
};

// The name of the module's file and of the DeviceModuleFunctions it exports.
inline constexpr std::string_view kDeviceModuleFile = "libfretwise-devices.so";
inline constexpr const char* kDeviceModuleSymbol = "fretwise_device_module";

// Opens the module the first time (later calls give the first answer): empty
// when the devices can be used, else why not, in one line. Always empty when
// the devices are linked into the program or left out of the build.
std::string DeviceModuleProblem();

}  // namespace fretwise
