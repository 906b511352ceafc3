# The shipped catalogues are complete: a fresh lupdate over the window's,
# the core's and the MIDI outputs' sources changes nothing in them (no text missing, none left over)
# and no entry is unfinished or lacks a plural form.
# -DLUPDATE= -DSOURCE_DIR= -DOPTIONS= (lupdate's options) -DCATALOGUES= (.ts files) -DSCRATCH=
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(problems "")
foreach(catalogue IN LISTS CATALOGUES)
  get_filename_component(name ${catalogue} NAME)
  set(fresh ${SCRATCH}/${name})
  configure_file(${catalogue} ${fresh} COPYONLY)
  execute_process(
    COMMAND ${LUPDATE} -silent ${OPTIONS} -extensions cpp,h,ui -I ${SOURCE_DIR}/src ${SOURCE_DIR}/src/core ${SOURCE_DIR}/src/gui ${SOURCE_DIR}/src/midi_out -ts ${fresh}
    RESULT_VARIABLE failed ERROR_VARIABLE said)
  if(failed)
    message(FATAL_ERROR "lupdate failed on ${name}: ${said}")
  endif()
  file(READ ${catalogue} shipped)
  file(READ ${fresh} refreshed)
  if(NOT shipped STREQUAL refreshed)
    execute_process(COMMAND diff -u ${catalogue} ${fresh} OUTPUT_VARIABLE difference)
    string(APPEND problems "${name} is not up to date with the sources "
           "(cmake --build build --target update_translations, then translate):\n${difference}\n")
  endif()
  foreach(left IN ITEMS "type=\"unfinished\"" "type=\"vanished\"" "type=\"obsolete\"" "<translation></translation>"
                        "<numerusform></numerusform>")
    string(FIND "${refreshed}" "${left}" at)
    if(NOT at EQUAL -1)
      string(APPEND problems "${name} holds ${left}\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
