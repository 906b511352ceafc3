# Run by cpack on the Debian package's staging folder, after the install and
# before the archive: what Debian asks of a package beyond `cmake --install`
# (compressed manual pages, a changelog and a copyright file).
set(share "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share")
file(GLOB pages "${share}/man/man*/*.[1-9]")
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(doc "${share}/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
string(TIMESTAMP now "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE "${doc}/changelog"
  "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
  "  * Release ${CPACK_PACKAGE_VERSION}.\n\n"
  " -- ${CPACK_PACKAGE_CONTACT}  ${now}\n")
execute_process(COMMAND gzip -9nf "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)
file(WRITE "${doc}/copyright"
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: ${CPACK_PACKAGE_NAME}\n"
  "Source: ${CPACK_DEBIAN_PACKAGE_HOMEPAGE}\n\n"
  "Files: *\n"
  "Copyright: ${CPACK_FRETWISE_RELEASE_YEAR} ${CPACK_PACKAGE_VENDOR}\n"
  "License: GPL-3+\n"
  " On Debian systems the full text of the GNU General Public License version 3\n"
  " is in /usr/share/common-licenses/GPL-3.\n")
