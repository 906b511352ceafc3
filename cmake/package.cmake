# The Debian package (scripts/package, or cpack -G DEB in the build folder):
# everything `cmake --install` puts under /usr, with its dependencies read
# from the binaries by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME fretwise)
set(CPACK_PACKAGE_VENDOR "The Fretwise developers")
set(CPACK_PACKAGE_CONTACT "The Fretwise developers <fretwise@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines under 80 characters, as dpkg shows them.
set(CPACK_PACKAGE_DESCRIPTION
  "Fretwise shows where the notes of a chord lie on the neck of a guitar-type
instrument of 4 to 12 strings, one fretboard diagram per bass string, each tone
named by its interval and coloured by its degree. Its chord finder names the
chord of the notes picked on the neck, and the notes sound over MIDI.
The package holds the window (fretwise) and the command line tool
(fretwise-cli).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The built-in synth sounds only with a General MIDI soundfont, a Wayland
# desktop wants Qt's Wayland plugin, and Qt's standard buttons and dialogs
# speak the window's language with Qt's own catalogues; all work without, so
# none is a must.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont | fluid-soundfont-gm, qt6-wayland, qt6-translations-l10n")
string(SUBSTRING "${FRETWISE_RELEASE_DATE}" 0 4 CPACK_FRETWISE_RELEASE_YEAR)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_staging.cmake)
include(CPack)
