/*
 * Finds a shared object relative to the running executable, loads it and checks that its table
 * carries the expected version. The first candidate that exists as a regular file decides the
 * outcome: a failed load or a wrong version is reported at once, and later places are not tried.
 */
#include "core/files/program_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace fretwise {

namespace {

std::vector<std::filesystem::path> ModuleCandidates(std::string_view file) {
  std::error_code error;
  // The link names the running executable itself, so the search doesn't depend on the working
  // directory.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = program.parent_path();
  return {folder / file, (folder / FRETWISE_MODULE_FROM_BIN / file).lexically_normal()};
}

}  // namespace

ProgramModule OpenProgramModule(std::string_view file, const char* symbol, std::string_view what,
                                std::string_view version) {
  const std::string name(what);
  const std::vector<std::filesystem::path> candidates = ModuleCandidates(file);
  for (const std::filesystem::path& candidate : candidates) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) continue;
    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, not at a first
    // call.
    void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return {nullptr, "cannot load the " + name + ": " + std::string(dlerror())};
    const void* table = dlsym(handle, symbol);
    // The table begins with its build's version.
    if (table == nullptr || *static_cast<const char* const*>(table) != version)
      return {nullptr, "the " + name + " " + candidate.string() + " is not the one of fretwise " + std::string(version)};
    return {table, {}};
  }
  std::string places;
  // Stays empty when the executable's path could not be read.
  for (const std::filesystem::path& candidate : candidates)
    places += (places.empty() ? "" : " or ") + candidate.parent_path().string();
  return {nullptr, "cannot find the " + name + " " + std::string(file) + " in " +
                       (places.empty() ? std::string("the program's folder") : places)};
}

}  // namespace fretwise
