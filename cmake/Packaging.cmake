# The manual page, the documents, and the two Debian packages built by CPack
# from one build (scripts/package-deb.sh): vosperin, the program with its
# terminal box and standard error, and vosperin-desktop, the Qt module.

set(VOSPERIN_MAINTAINER
    "Vosperin developers <vosperin@users.noreply.github.com>")

# Debian keeps the license in its copyright file, wants a changelog and
# compresses the README; a plain install ships LICENSE and the README as
# they are.
option(VOSPERIN_DEBIAN_LAYOUT
       "Install the documents as a Debian package lays them out" OFF)

# Manual pages, changelogs and Debian's large documents are installed
# compressed the way Debian does it: gzip -9n, with no file name or time
# stamp inside, so that a rebuild gives the same bytes.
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

if(VOSPERIN_DEBIAN_LAYOUT)
  # Debian compresses every document of a package's doc folder larger
  # than 4 KB: the README is README.md.gz there.
  set(readme ${CMAKE_CURRENT_BINARY_DIR}/README.md.gz)
  vosperin_gzip(${CMAKE_CURRENT_SOURCE_DIR}/README.md ${readme})
  list(APPEND documents ${readme})
  install(FILES ${readme} DESTINATION ${VOSPERIN_DOCDIR})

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
  # no symbols, and no .comment or .note section. Each package has its own
  # copyright file and changelog, as Debian wants of every package.
  foreach(component program desktop)
    if(component STREQUAL program)
      set(installed ${CMAKE_INSTALL_BINDIR}/vosperin)
      set(docdir ${VOSPERIN_DOCDIR})
    else()
      set(installed ${CMAKE_INSTALL_LIBDIR}/vosperin/libvosperin_qt.so)
      set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/vosperin-desktop)
    endif()
    install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
      --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed}\"
      COMMAND_ERROR_IS_FATAL ANY)" COMPONENT ${component})
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright
                  ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
            DESTINATION ${docdir} COMPONENT ${component})
  endforeach()
else()
  install(FILES README.md LICENSE DESTINATION ${VOSPERIN_DOCDIR})
endif()
add_custom_target(vosperin_documents ALL DEPENDS ${documents})

# The Debian packages, one per component. Their dependencies are the shared
# libraries each links, found by dpkg-shlibdeps: the program needs no Qt, so
# that a server installs it lean (apt-get --no-install-recommends); it
# recommends the desktop module and Qt's translations (the buttons'
# captions, which the terminal box shows too). The module depends on the
# program of its own version, and recommends Qt's Wayland plugin.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program desktop)
set(CPACK_PACKAGE_NAME vosperin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VOSPERIN_MAINTAINER})
# Each package's description: its summary line, then the rest.
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
"show a text file in a message box
Vosperin shows the contents of a text file in one standard message box,
laid out as the Windows message box lays it out. Command-line switches pick
the file, the caption and the box's style: its buttons, icon, default button
and modality, as the Windows message box numbers them.

On the desktop (X11 or Wayland) the box is a Qt 6 dialog, from the package
vosperin-desktop; with no display it is drawn in the terminal, and with
neither its text goes to standard error.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME vosperin)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS
    "vosperin-desktop, qt6-translations-l10n")
set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME vosperin-desktop)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS "vosperin (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DESKTOP_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_DESKTOP_DESCRIPTION
"desktop box for vosperin (Qt 6)
The module with which vosperin shows its message box on the desktop (X11 or
Wayland) as a Qt 6 dialog. Without it vosperin draws the box in the
terminal, or writes its text to standard error.")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
