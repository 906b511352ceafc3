# A module of a program: a shared object that exports one table and is
# opened on first use (src/core/files/program_module.h). It is built beside
# the program named BESIDE and installed in <libdir>/fretwise; it exports only
# its table, and the libraries it links stay its own.
#
#   fretwise_add_program_module(TARGET OUTPUT_NAME name BESIDE program ENTRY source LINKS library...)
include(GNUInstallDirs)

function(fretwise_add_program_module target)
  cmake_parse_arguments(PARSE_ARGV 1 module "" "OUTPUT_NAME;BESIDE;ENTRY" "LINKS")
  add_library(${target} MODULE ${module_ENTRY})
  target_link_libraries(${target} PRIVATE ${module_LINKS})
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${module_OUTPUT_NAME}
    CXX_VISIBILITY_PRESET hidden
    LIBRARY_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:${module_BESIDE}>)
  install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/fretwise)
endfunction()
