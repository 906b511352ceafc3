#include <dlfcn.h>

#include <cstring>
#include <system_error>

#include "midi_out/device_module.h"
#include "midi_out/device_outputs.h"
#include "midi_out/port_choice.h"

namespace fretwise {

namespace {

struct LoadedModule {
  const DeviceModuleFunctions* functions = nullptr;
  std::string problem;
};

// Beside the program (the build tree), then in its library folder (an install).
std::vector<std::filesystem::path> ModuleCandidates() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = program.parent_path();
  return {folder / kDeviceModuleFile,
          (folder / FRETWISE_DEVICE_MODULE_FROM_BIN / kDeviceModuleFile).lexically_normal()};
}

LoadedModule Load() {
  const std::vector<std::filesystem::path> candidates = ModuleCandidates();
  for (const std::filesystem::path& candidate : candidates) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) continue;
    // Never closed: the outputs it makes live until the program ends.
    void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return {nullptr, "cannot load the sound module: " + std::string(dlerror())};
    const auto* functions = static_cast<const DeviceModuleFunctions*>(dlsym(handle, kDeviceModuleSymbol));
    if (functions == nullptr || std::strcmp(functions->version, FRETWISE_VERSION) != 0)
      return {nullptr, "the sound module " + candidate.string() + " is not the one of fretwise " FRETWISE_VERSION};
    return {functions, {}};
  }
  std::string places;
  for (const std::filesystem::path& candidate : candidates)
    places += (places.empty() ? "" : " or ") + candidate.parent_path().string();
  return {nullptr, "cannot find the sound module " + std::string(kDeviceModuleFile) + " in " +
                       (places.empty() ? std::string("the program's folder") : places)};
}

const LoadedModule& Module() {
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

std::string RenderToWav(const std::filesystem::path& soundFont, std::vector<TimedMessage> messages,
                        double lengthSeconds, const std::filesystem::path& wavFile) {
  const DeviceModuleFunctions* functions = Module().functions;
  if (functions == nullptr) return Module().problem;
  return functions->renderToWav(soundFont, std::move(messages), lengthSeconds, wavFile);
}

}  // namespace fretwise
