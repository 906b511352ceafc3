#include "core/files/program_module.h"
#include "midi_out/device_module.h"
#include "midi_out/device_outputs.h"
#include "midi_out/port_choice.h"

namespace fretwise {

namespace {

struct LoadedModule {
  const DeviceModuleFunctions* functions = nullptr;
  std::string problem;
};

LoadedModule Load() {
  const ProgramModule opened =
      OpenProgramModule(kDeviceModuleFile, kDeviceModuleSymbol, "sound module", FRETWISE_VERSION);
  const auto* functions = static_cast<const DeviceModuleFunctions*>(opened.table);
  if (functions != nullptr) functions->installTextLookup(InstalledTextLookup());
  return {functions, opened.problem};
}

const LoadedModule& Module() {
  // A function-local static is initialised once even when several threads arrive together, so Load
  // does not run twice.
  static const LoadedModule loaded = Load();
  return loaded;
}

}  // namespace

std::string DeviceModuleProblem() { return Module().problem; }

std::unique_ptr<MidiOutput> OpenDeviceOutput(std::string_view midiDevice,
                                             const std::optional<std::filesystem::path>& soundFont) {
  // No output asked for: nothing to load.
  if (ReadMidiDeviceRequest(midiDevice) == MidiDeviceRequest::None) return nullptr;
  const DeviceModuleFunctions* functions = Module().functions;
  return functions != nullptr ? functions->openDeviceOutput(midiDevice, soundFont) : nullptr;
}

std::vector<std::string> ListDevicePorts() {
  const DeviceModuleFunctions* functions = Module().functions;
  return functions != nullptr ? functions->listDevicePorts() : std::vector<std::string>{};
}

std::string RenderToWav(const std::filesystem::path& soundFont, std::vector<TimedMessage> messages,
                        double lengthSeconds, const std::filesystem::path& wavFile) {
  const DeviceModuleFunctions* functions = Module().functions;
  if (functions == nullptr) return Module().problem;
  return functions->renderToWav(soundFont, std::move(messages), lengthSeconds, wavFile);
}

}  // namespace fretwise
