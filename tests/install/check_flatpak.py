#!/usr/bin/env python3
"""Checks the Flatpak manifest without building it (that needs the KDE runtimes):
it parses, every library the CMake files look for comes from the runtime or a
module of the manifest, and the sandbox holds the window, the sound and no home.

    check_flatpak.py <source tree>
"""
import json
import pathlib
import re
import sys

# What the KDE runtime and its SDK bring, by the name CMake asks for.
FROM_RUNTIME = {"Qt6", "PkgConfig", "alsa"}
# Only the tests and benchmarks look for these, and the manifest builds neither.
FOR_TESTS_ONLY = {"GTest", "benchmark"}
# The manifest's module for each library it builds itself.
MODULE_OF = {
    "CLI11": "cli11",
    "nlohmann_json": "nlohmann-json",
    "fluidsynth": "fluidsynth",
    "rtmidi": "rtmidi",
    "jack": "jack",
}
PKG_KEYWORDS = {"REQUIRED", "QUIET", "IMPORTED_TARGET", "GLOBAL", "NO_CMAKE_PATH", "NO_CMAKE_ENVIRONMENT_PATH"}


def needed_libraries(source):
    """The names every find_package and pkg_check_modules of the build asks for."""
    names = set()
    files = [source / "CMakeLists.txt", *source.glob("cmake/*.cmake"), *source.glob("src/**/CMakeLists.txt"),
             *source.glob("resources/**/CMakeLists.txt"), *source.glob("dist/**/CMakeLists.txt")]
    for path in files:
        text = path.read_text()
        names.update(re.findall(r"find_package\(\s*(\w+)", text))
        for args in re.findall(r"pkg_check_modules\(([^)]*)\)", text):
            words = args.split()[1:]
            names.update(re.sub(r"[<>=].*", "", w) for w in words if w not in PKG_KEYWORDS)
    return names


def main():
    source = pathlib.Path(sys.argv[1])
    desktop_id = next(source.glob("dist/unix/*.desktop")).stem
    path = source / "dist" / "flatpak" / f"{desktop_id}.json"
    faults = []
    try:
        manifest = json.loads(path.read_text())
    except (OSError, json.JSONDecodeError) as error:
        print(f"{path}: {error}")
        return 1

    if manifest.get("id") != desktop_id:
        faults.append(f"the id {manifest.get('id')!r} is not the desktop file's {desktop_id!r}")
    if manifest.get("runtime") != "org.kde.Platform" or manifest.get("sdk") != "org.kde.Sdk" \
            or not str(manifest.get("runtime-version", "")).startswith("6."):
        faults.append("the runtime is not KDE 6")
    modules = manifest.get("modules", [])
    names = [m.get("name") for m in modules]
    for library in sorted(needed_libraries(source) - FOR_TESTS_ONLY):
        if library in FROM_RUNTIME:
            continue
        module = MODULE_OF.get(library)
        if module is None:
            faults.append(f"the build looks for {library}, which neither the runtime nor a module gives")
        elif module not in names:
            faults.append(f"the build looks for {library}, but the manifest has no module {module!r}")
    # Built last, so that every library is there before it.
    if not names or names[-1] != "fretwise":
        faults.append("the last module is not fretwise itself")
    else:
        options = modules[-1].get("config-opts", [])
        for off in ("-DFRETWISE_TESTS=OFF", "-DFRETWISE_BENCH=OFF"):
            if off not in options:
                faults.append(f"fretwise is built without {off}, which needs libraries the manifest lacks")

    args = manifest.get("finish-args", [])
    for wanted in ("--socket=wayland", "--socket=fallback-x11", "--socket=pulseaudio", "--device=snd",
                   "--filesystem=xdg-run/pipewire-0"):
        if wanted not in args:
            faults.append(f"the sandbox lacks {wanted}")
    # Files outside the program's own folders come through the file chooser portal only.
    wide = [a for a in args if re.match(r"--filesystem=(home|host|~)", a)]
    if wide:
        faults.append(f"the sandbox opens the home folder directly: {wide}")

    for fault in faults:
        print(f"{path}: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
