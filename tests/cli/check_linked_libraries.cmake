# fretwise-cli loads no sound, audio or display library when it starts: play
# opens those through its module, and no other command needs them.
#   cmake -DPROGRAM=<fretwise-cli> -P check_linked_libraries.cmake
cmake_minimum_required(VERSION 3.25)

# ldd lists what the loader would map, the libraries' own libraries too;
# without it, the program's own NEEDED entries.
find_program(ldd ldd)
if(ldd)
  execute_process(COMMAND ${ldd} ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
else()
  find_program(readelf readelf REQUIRED)
  execute_process(COMMAND ${readelf} -d ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot list the libraries of ${PROGRAM} (${rc}):\n${out}")
endif()
string(REGEX MATCHALL "lib(fluidsynth|rtmidi|jack|asound|pulse|pipewire|SDL|sndfile|portaudio|instpatch|X11|xcb|glib|Qt6)[^ \t\n]*"
       device_libraries "${out}")
if(device_libraries)
  list(REMOVE_DUPLICATES device_libraries)
  message(FATAL_ERROR "${PROGRAM} loads device libraries at start: ${device_libraries}")
endif()
