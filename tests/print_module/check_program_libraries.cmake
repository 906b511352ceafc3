# The window links neither Qt's print support nor its SVG library: printing,
# the SVG export and icons the build did not draw open them through the print
# module, so a start does not map them.
#   cmake -DPROGRAM=<fretwise> -P check_program_libraries.cmake
cmake_minimum_required(VERSION 3.25)

find_program(readelf readelf REQUIRED)
execute_process(COMMAND ${readelf} -d ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot list the libraries of ${PROGRAM} (${rc}):\n${out}")
endif()
if(NOT out MATCHES "libQt6Widgets")
  message(FATAL_ERROR "${PROGRAM} does not look like the window: no libQt6Widgets among\n${out}")
endif()
string(REGEX MATCHALL "libQt6(PrintSupport|Svg)[.a-z0-9]*" linked "${out}")
if(linked)
  list(REMOVE_DUPLICATES linked)
  message(FATAL_ERROR "${PROGRAM} links what only its print module should: ${linked}")
endif()
