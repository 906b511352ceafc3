# Builds the Debian package from a built tree, checks it with lintian when that
# is installed, installs it with dpkg, runs both installed programs and removes
# the package again. Installing is for root only,
# and a fretwise already installed on the machine is left alone.
#   cmake -DBUILD_DIR=<build tree> -DVERSION=<version> -P check_package.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
  message("skipped: installing a package with dpkg needs root")
  return()
endif()
execute_process(COMMAND dpkg-query -W -f=\${Status} fretwise OUTPUT_VARIABLE status ERROR_QUIET)
if(status MATCHES "installed")
  message("skipped: a fretwise package is already installed here and is not replaced")
  return()
endif()

set(tmp /tmp)
if(DEFINED ENV{TMPDIR})
  set(tmp $ENV{TMPDIR})
endif()
string(RANDOM LENGTH 12 suffix)
set(work ${tmp}/fretwise-package-${suffix})
file(MAKE_DIRECTORY ${work}/home)
set(failures "")
set(installed OFF)

macro(fail text)
  string(APPEND failures "\n  ${text}")
endmacro()

macro(finish)
  if(installed)
    execute_process(COMMAND dpkg --purge fretwise RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
      fail("dpkg --purge fretwise failed (${rc}):\n${out}")
    elseif(EXISTS /usr/bin/fretwise OR EXISTS /usr/bin/fretwise-cli)
      fail("the programs stay after dpkg --purge")
    endif()
  endif()
  file(REMOVE_RECURSE ${work})
  if(NOT failures STREQUAL "")
    message(FATAL_ERROR "package check failed:${failures}")
  endif()
  return()
endmacro()

execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${work}
                WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb ${work}/fretwise_${VERSION}_${arch}.deb)
if(NOT rc EQUAL 0 OR NOT EXISTS ${deb})
  fail("cpack did not make ${deb} (${rc}):\n${out}")
  finish()
endif()

execute_process(COMMAND dpkg-deb -c ${deb} OUTPUT_VARIABLE contents)
foreach(file IN ITEMS
    usr/bin/fretwise usr/bin/fretwise-cli /fretwise/libfretwise-devices.so /fretwise/libfretwise-sheet.so
    share/man/man1/fretwise.1.gz share/man/man1/fretwise-cli.1.gz share/doc/fretwise/copyright
    share/applications/io.github.fretwise.fretwise.desktop
    share/metainfo/io.github.fretwise.fretwise.metainfo.xml
    share/icons/hicolor/scalable/apps/io.github.fretwise.fretwise.svg)
  if(NOT contents MATCHES "${file}\n")
    fail("the package lacks ${file}")
  endif()
endforeach()
# The libraries come from the binaries; the soundfont is only recommended.
execute_process(COMMAND dpkg-deb -f ${deb} Depends Recommends OUTPUT_VARIABLE fields)
if(NOT fields MATCHES "Depends:[^\n]*libqt6widgets6" OR NOT fields MATCHES "Depends:[^\n]*libfluidsynth")
  fail("the dependencies are not those of the binaries:\n${fields}")
endif()
if(fields MATCHES "Depends:[^\n]*soundfont" OR NOT fields MATCHES "Recommends:[^\n]*soundfont")
  fail("the soundfont is not a recommendation only:\n${fields}")
endif()

execute_process(COMMAND dpkg -i ${deb} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(installed ON)
if(NOT rc EQUAL 0)
  fail("dpkg -i failed (${rc}):\n${out}")
  finish()
endif()

# A first start in an empty home, as a new user's.
set(ENV{HOME} ${work}/home)
unset(ENV{XDG_CONFIG_HOME})
execute_process(COMMAND /usr/bin/fretwise-cli shapes --key C --chord maj --tuning Standard
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
if(NOT rc EQUAL 0 OR out STREQUAL "")
  fail("installed fretwise-cli shapes failed (${rc}):\n${out}")
endif()
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND /usr/bin/fretwise --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT out MATCHES "${VERSION}")
  fail("installed fretwise --version failed (${rc}):\n${out}")
endif()

find_program(lintian lintian)
if(lintian)
  execute_process(COMMAND ${lintian} --tag-display-limit 0 ${deb} OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(out MATCHES "(^|\n)E: ")
    fail("lintian finds errors:\n${out}")
  endif()
endif()

finish()
