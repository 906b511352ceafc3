# Installs a build under /usr into a scratch DESTDIR and checks what a package
# of it would hold: exactly the expected files, programs that run from there,
# and desktop files that name each other correctly and pass the validators.
#   cmake -DBUILD_DIR=<build tree> -DWITH_GUI=ON|OFF -DAPP_ID=<desktop id>
#         [-DDEVICE_MODULE=<lib>/fretwise/<module>] [-DSHEET_MODULE=<lib>/fretwise/<module>]
#         -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

set(app_id ${APP_ID})
set(tmp /tmp)
if(DEFINED ENV{TMPDIR})
  set(tmp $ENV{TMPDIR})
endif()
string(RANDOM LENGTH 12 suffix)
set(destdir ${tmp}/fretwise-install-${suffix})
set(root ${destdir}/usr)
set(failures "")

macro(fail text)
  string(APPEND failures "\n  ${text}")
endmacro()

macro(finish)
  file(REMOVE_RECURSE ${destdir})
  if(NOT failures STREQUAL "")
    message(FATAL_ERROR "install check failed:${failures}")
  endif()
  return()
endmacro()

set(ENV{DESTDIR} ${destdir})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
unset(ENV{DESTDIR})
if(NOT rc EQUAL 0)
  fail("cmake --install failed (${rc}):\n${out}")
  finish()
endif()

# Without the window there is nothing to put in a menu.
set(expected bin/fretwise-cli share/fretwise/FRETWISE.INI share/man/man1/fretwise-cli.1)
foreach(module IN ITEMS ${DEVICE_MODULE} ${SHEET_MODULE})
  list(APPEND expected ${module})
endforeach()
if(WITH_GUI)
  list(APPEND expected
    bin/fretwise
    share/man/man1/fretwise.1
    share/applications/${app_id}.desktop
    share/metainfo/${app_id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${app_id}.svg)
endif()
list(SORT expected)

# Anything outside the prefix would escape a package's staging folder.
file(GLOB top RELATIVE ${destdir} ${destdir}/*)
if(NOT top STREQUAL "usr")
  fail("installed outside the prefix: ${top}")
endif()
file(GLOB_RECURSE installed RELATIVE ${root} ${root}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  fail("installed files differ\n    expected: ${expected}\n    installed: ${installed}")
  finish()
endif()

set(ini ${root}/share/fretwise/FRETWISE.INI)
execute_process(COMMAND ${root}/bin/fretwise-cli --ini ${ini} check
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
if(NOT rc EQUAL 0)
  fail("installed fretwise-cli rejects the installed catalogue (${rc}):\n${out}")
endif()

# The installed play finds its sound module.
if(DEVICE_MODULE AND EXISTS /usr/share/sounds/sf2/default-GM.sf2)
  execute_process(COMMAND ${root}/bin/fretwise-cli --ini ${ini} play --key C --chord maj --tuning Standard
                          --fd 2 --rs 6 --wav ${destdir}/play.wav
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${destdir}/play.wav)
    fail("installed fretwise-cli did not render a play with its sound module (${rc}):\n${out}")
  endif()
endif()

# Each manual page is for its own program and formats without a warning.
set(programs fretwise-cli)
if(WITH_GUI)
  list(APPEND programs fretwise)
endif()
find_program(groff groff)
foreach(program IN LISTS programs)
  set(page ${root}/share/man/man1/${program}.1)
  file(STRINGS ${page} title REGEX "^\\.TH ")
  string(TOUPPER "${program}" upper)
  if(NOT title MATCHES "^\\.TH ${upper} 1 ")
    fail("${program}.1 does not title itself ${upper}(1): ${title}")
  endif()
  if(groff)
    execute_process(COMMAND ${groff} -man -Tutf8 -ww -z ${page}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
      fail("groff warns about ${program}.1 (${rc}):\n${out}")
    endif()
  endif()
endforeach()
if(NOT groff)
  message(STATUS "groff not found; the manual pages are not formatted")
endif()

if(NOT WITH_GUI)
  finish()
endif()

# The installed window exports a view as PDF and as SVG.
foreach(format IN ITEMS pdf svg)
  set(view ${destdir}/view.${format})
  execute_process(COMMAND ${root}/bin/fretwise --ini ${ini} --export ${view}
                          --key A --chord m7 --tuning Standard --fd 3 --rs 1
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${view})
    fail("installed fretwise did not export a view as ${format} (${rc}):\n${out}")
  endif()
endforeach()

# The names the desktop files use for one another must be the installed ones.
set(desktop ${root}/share/applications/${app_id}.desktop)
set(metainfo ${root}/share/metainfo/${app_id}.metainfo.xml)
file(STRINGS ${desktop} exec_line REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec_line}")
if(NOT EXISTS ${root}/bin/${exec})
  fail("Exec names '${exec}', which is not installed in bin")
endif()
file(STRINGS ${desktop} icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
if(NOT EXISTS ${root}/share/icons/hicolor/scalable/apps/${icon}.svg)
  fail("Icon names '${icon}', which has no installed hicolor icon")
endif()
file(READ ${metainfo} metainfo_text)
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${metainfo_text}")
if(NOT CMAKE_MATCH_1 OR NOT EXISTS ${root}/share/applications/${CMAKE_MATCH_1})
  fail("the metainfo launches '${CMAKE_MATCH_1}', which is not installed in share/applications")
endif()

find_program(desktop_file_validate desktop-file-validate)
if(desktop_file_validate)
  execute_process(COMMAND ${desktop_file_validate} ${desktop}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # A hint is a fault too: two main categories put the entry in two menus.
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    fail("desktop-file-validate rejects the .desktop file:\n${out}")
  endif()
else()
  message(STATUS "desktop-file-validate not found; the .desktop file is not validated")
endif()

find_program(appstreamcli appstreamcli)
if(appstreamcli)
  # The stores refuse errors and warnings; the pedantic notes are kept out too.
  # Informational notes pass: an older validator does not know every newer tag.
  execute_process(COMMAND ${appstreamcli} validate --pedantic --no-net ${metainfo}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EWP]: ")
    fail("appstreamcli finds fault with the metainfo:\n${out}")
  endif()
  # The old upper-case id stays known, so that the stores carry existing installs over.
  if(NOT metainfo_text MATCHES "<provides>[^/]*<id>io\\.github\\.fretwise\\.Fretwise</id>")
    fail("the metainfo no longer provides the id it had before it was lower case")
  endif()
else()
  message(STATUS "appstreamcli not found; the metainfo is not validated")
endif()

finish()
