# The manual page, the documents, and the Debian package built by CPack
# (scripts/package-deb.sh).

set(VOSPERIN_MAINTAINER
    "Vosperin developers <vosperin@users.noreply.github.com>")

# Debian keeps the license in its copyright file and wants a changelog; a
# plain install ships LICENSE instead.
option(VOSPERIN_DEBIAN_LAYOUT
       "Install the documents as a Debian package lays them out" OFF)

# Manual pages and changelogs are installed compressed the way Debian does
# it: gzip -9n, with no file name or time stamp inside, so that a rebuild
# gives the same bytes.
find_program(VOSPERIN_GZIP NAMES gzip REQUIRED)
function(vosperin_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${VOSPERIN_GZIP} -9n -c ${source} > ${output}
    DEPENDS ${source})
endfunction()

set(manual ${CMAKE_CURRENT_BINARY_DIR}/vosperin.1.gz)
vosperin_gzip(${CMAKE_CURRENT_SOURCE_DIR}/vosperin.1 ${manual})
set(documents ${manual})
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md DESTINATION ${VOSPERIN_DOCDIR})

if(VOSPERIN_DEBIAN_LAYOUT)
  # The changelog's latest entry must be this version.
  set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/packaging/debian/changelog)
  file(STRINGS ${changelog} latest LIMIT_COUNT 1)
  if(NOT latest MATCHES "^vosperin \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "${changelog} does not start with version "
                        "${PROJECT_VERSION}: ${latest}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  vosperin_gzip(${changelog} ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
  list(APPEND documents ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)

  # The copyright file in Debian's machine-readable format, around the text
  # of LICENSE (Debian calls the MIT license "Expat"). In its license text
  # every line is indented and an empty line is written " .".
  file(READ LICENSE license)
  string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" license "${license}")
  string(REGEX REPLACE "\n$" "" license "${license}")
  string(REPLACE "\n\n" "\n.\n" license "${license}")
  string(REPLACE "\n" "\n " license "${license}")
  file(STRINGS LICENSE holder REGEX "^Copyright ")
  string(REGEX REPLACE "^Copyright \\(c\\) " "" holder "${holder}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Vosperin
Upstream-Contact: ${VOSPERIN_MAINTAINER}

Files: *
Copyright: ${holder}
License: Expat
 ${license}
")
  # The program and its desktop module stripped as Debian strips its own:
  # no symbols, and no .comment or .note section.
  foreach(installed ${CMAKE_INSTALL_BINDIR}/vosperin
                    ${CMAKE_INSTALL_LIBDIR}/vosperin/libvosperin_qt.so)
    install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
      --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed}\"
      COMMAND_ERROR_IS_FATAL ANY)")
  endforeach()
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright
                ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
          DESTINATION ${VOSPERIN_DOCDIR})
else()
  install(FILES LICENSE DESTINATION ${VOSPERIN_DOCDIR})
endif()
add_custom_target(vosperin_documents ALL DEPENDS ${documents})

# The Debian package. Its dependencies are the shared libraries the program
# links, found by dpkg-shlibdeps; Qt's Wayland plugin and Qt's translations
# are recommended, not required.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vosperin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VOSPERIN_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "show a text file in a message box")
set(CPACK_PACKAGE_DESCRIPTION
"Vosperin shows the contents of a text file in one standard message box,
laid out as the Windows message box lays it out. Command-line switches pick
the file, the caption and the box's style: its buttons, icon, default button
and modality, as the Windows message box numbers them.

On the desktop (X11 or Wayland) the box is a Qt 6 dialog; with no display it
is drawn in the terminal, and with neither its text goes to standard error.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
