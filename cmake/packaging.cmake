# The install rules of the program's package and CPack's settings for the Debian packages.
# Included at the end of the top-level CMakeLists.txt, when every install rule of the
# development part (ORMALITH_DEV_COMPONENT) is known.
#
# `cmake --install build --prefix /usr/local` installs everything; `cpack` in the build
# directory makes the packages from the same rules:
#   ormalith_<version>-1_<arch>.deb          the program and its manual page
#   libormalith-dev_<version>-1_<arch>.deb   the development part (cmake/calendar_library.cmake)

install(TARGETS ormalith RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT ${ORMALITH_PROGRAM_COMPONENT})

# Debian installs manual pages compressed; -n keeps the name and time stamp out of the file,
# so that the same page always gives the same bytes.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(ORMALITH_MAN_PAGE ${PROJECT_SOURCE_DIR}/docs/ormalith.1)
set(ORMALITH_MAN_PAGE_GZ ${PROJECT_BINARY_DIR}/man/ormalith.1.gz)
add_custom_command(
    OUTPUT ${ORMALITH_MAN_PAGE_GZ}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E copy ${ORMALITH_MAN_PAGE} ${PROJECT_BINARY_DIR}/man/ormalith.1
    COMMAND ${GZIP_EXECUTABLE} -9 -n -f ${PROJECT_BINARY_DIR}/man/ormalith.1
    DEPENDS ${ORMALITH_MAN_PAGE}
    COMMENT "Compressing the manual page"
    VERBATIM)
add_custom_target(ormalith_man_page ALL DEPENDS ${ORMALITH_MAN_PAGE_GZ})
install(FILES ${ORMALITH_MAN_PAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT ${ORMALITH_PROGRAM_COMPONENT})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT ${ORMALITH_PROGRAM_COMPONENT})

# An install rule without a component would be in neither package.
get_cmake_property(ORMALITH_INSTALL_COMPONENTS COMPONENTS)
if("Unspecified" IN_LIST ORMALITH_INSTALL_COMPONENTS)
    message(FATAL_ERROR "An install rule names no component: give it COMPONENT "
                        "\${ORMALITH_PROGRAM_COMPONENT} or \${ORMALITH_DEV_COMPONENT}")
endif()

set(ORMALITH_PACKAGE_MAINTAINER "The Ormalith developers <ormalith@ormalith.invalid>"
    CACHE STRING "Maintainer named in the Debian packages")
set(ORMALITH_PACKAGE_RELEASE 1)

# Every Debian package carries its licence as /usr/share/doc/<package>/copyright in the
# machine-readable copyright format, made here from LICENSE: the MIT licence is "Expat" there,
# and its text is indented by one blank, with " ." for an empty line.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE ORMALITH_LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" ORMALITH_COPYRIGHT_LINE "${ORMALITH_LICENSE}")
set(ORMALITH_COPYRIGHT_HOLDERS ${CMAKE_MATCH_1})
string(FIND "${ORMALITH_LICENSE}" "Permission is hereby granted" ORMALITH_LICENSE_TEXT_START)
if(NOT ORMALITH_COPYRIGHT_HOLDERS OR ORMALITH_LICENSE_TEXT_START LESS 0)
    message(FATAL_ERROR "LICENSE is not the MIT licence with its copyright line")
endif()
string(SUBSTRING "${ORMALITH_LICENSE}" ${ORMALITH_LICENSE_TEXT_START} -1 ORMALITH_LICENSE_TEXT)
string(STRIP "${ORMALITH_LICENSE_TEXT}" ORMALITH_LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" ORMALITH_LICENSE_TEXT "${ORMALITH_LICENSE_TEXT}")
string(REPLACE "\n" "\n " ORMALITH_LICENSE_TEXT "${ORMALITH_LICENSE_TEXT}")
set(ORMALITH_COPYRIGHT_FILE ${PROJECT_BINARY_DIR}/package/copyright)
file(CONFIGURE OUTPUT ${ORMALITH_COPYRIGHT_FILE}
     CONTENT "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Ormalith
Upstream-Contact: ${ORMALITH_PACKAGE_MAINTAINER}

Files: *
Copyright: ${ORMALITH_COPYRIGHT_HOLDERS}
License: Expat
 ${ORMALITH_LICENSE_TEXT}
")

# A Debian package carries a changelog; this one names the release the packages were made from.
# The date is the day of the configuration (or of SOURCE_DATE_EPOCH, for reproducible builds).
string(TIMESTAMP ORMALITH_PACKAGE_DATE "%a, %d %b %Y 00:00:00 +0000" UTC)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package/changelog.Debian
     CONTENT "ormalith (${PROJECT_VERSION}-${ORMALITH_PACKAGE_RELEASE}) unstable; urgency=medium

  * Ormalith ${PROJECT_VERSION}, packaged with CPack.

 -- ${ORMALITH_PACKAGE_MAINTAINER}  ${ORMALITH_PACKAGE_DATE}
")
set(ORMALITH_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/package/changelog.Debian.gz)
add_custom_command(
    OUTPUT ${ORMALITH_CHANGELOG_GZ}
    COMMAND ${GZIP_EXECUTABLE} -9 -n -c ${PROJECT_BINARY_DIR}/package/changelog.Debian
            > ${ORMALITH_CHANGELOG_GZ}
    DEPENDS ${PROJECT_BINARY_DIR}/package/changelog.Debian
    COMMENT "Compressing the package changelog")
add_custom_target(ormalith_changelog ALL DEPENDS ${ORMALITH_CHANGELOG_GZ})

set(ORMALITH_PROGRAM_PACKAGE ormalith)
set(ORMALITH_DEV_PACKAGE libormalith-dev)
install(FILES ${ORMALITH_COPYRIGHT_FILE} ${ORMALITH_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${ORMALITH_PROGRAM_PACKAGE}
        COMPONENT ${ORMALITH_PROGRAM_COMPONENT})
install(FILES ${ORMALITH_COPYRIGHT_FILE} ${ORMALITH_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${ORMALITH_DEV_PACKAGE}
        COMPONENT ${ORMALITH_DEV_COMPONENT})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ormalith)
set(CPACK_PACKAGE_VENDOR "The Ormalith developers")
set(CPACK_PACKAGE_CONTACT ${ORMALITH_PACKAGE_MAINTAINER})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${ORMALITH_PROGRAM_COMPONENT} ${ORMALITH_DEV_COMPONENT})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ORMALITH_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORMALITH_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SOURCE ormalith)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Each package's description: its first line is the summary; Debian shows the rest as it
# stands, in lines of less than 80 columns.
string(TOUPPER ${ORMALITH_PROGRAM_COMPONENT} ORMALITH_PROGRAM_UPPER)
string(TOUPPER ${ORMALITH_DEV_COMPONENT} ORMALITH_DEV_UPPER)
set(CPACK_DEBIAN_${ORMALITH_PROGRAM_UPPER}_PACKAGE_NAME ${ORMALITH_PROGRAM_PACKAGE})
set(CPACK_DEBIAN_${ORMALITH_PROGRAM_UPPER}_PACKAGE_SECTION utils)
string(JOIN "\n" CPACK_DEBIAN_${ORMALITH_PROGRAM_UPPER}_DESCRIPTION
    "Hebrew, Gregorian and Julian date calculator for the terminal"
    "Ormalith converts dates between the Hebrew, Gregorian and Julian calendars."
    "It prints today's Hebrew date, runs a full-screen calculator that also gives"
    "the Gregorian date of a Hebrew birthday or yahrzeit, converts the dates inside"
    "text read from standard input, and lists the Jewish holidays of a Gregorian"
    "or Julian year or of the coming months.")

set(CPACK_DEBIAN_${ORMALITH_DEV_UPPER}_PACKAGE_NAME ${ORMALITH_DEV_PACKAGE})
set(CPACK_DEBIAN_${ORMALITH_DEV_UPPER}_PACKAGE_SECTION libdevel)
string(JOIN "\n" CPACK_DEBIAN_${ORMALITH_DEV_UPPER}_DESCRIPTION
    "Hebrew, Gregorian and Julian calendar library for C++20"
    "The calendar of the Ormalith date calculator as a static C++20 library:"
    "dates of the Hebrew, Gregorian and Julian calendars and their day number,"
    "conversions between them, validity, weekdays, month names and long date texts,"
    "birthdays and yahrzeits, and the Jewish holidays of a year."
    "."
    "This package holds the headers, the static library, a CMake package"
    "(find_package(Ormalith)) and a pkg-config file (ormalith).")
# The headers need the C++ standard library's, and the library is built with g++ 12.
set(CPACK_DEBIAN_${ORMALITH_DEV_UPPER}_PACKAGE_DEPENDS "libstdc++-12-dev | libstdc++-dev")

# The program's dependencies: the libraries it links, from dpkg-shlibdeps (package dpkg-dev)
# or, without that tool, the Debian 12 packages that provide them; and by hand the libraries
# it loads while it runs, which dpkg-shlibdeps cannot see.
# ncurses: the calculator and the typed filter load libncursesw.so.6 and libtinfo.so.6
# (src/console/curses_library.hpp); every function they take is in version 6 of both.
set(ORMALITH_LOADED_LIBRARIES_DEPENDS "libncursesw6 (>= 6)" "libtinfo6 (>= 6)")
find_program(DPKG_SHLIBDEPS_EXECUTABLE dpkg-shlibdeps)
if(DPKG_SHLIBDEPS_EXECUTABLE)
    set(CPACK_DEBIAN_${ORMALITH_PROGRAM_UPPER}_PACKAGE_SHLIBDEPS ON)
    set(ORMALITH_PROGRAM_DEPENDS ${ORMALITH_LOADED_LIBRARIES_DEPENDS})
else()
    # The C++ runtime is linked in statically: the program links the C library alone.
    set(ORMALITH_PROGRAM_DEPENDS "libc6 (>= 2.36)" ${ORMALITH_LOADED_LIBRARIES_DEPENDS})
endif()
list(JOIN ORMALITH_PROGRAM_DEPENDS ", " CPACK_DEBIAN_${ORMALITH_PROGRAM_UPPER}_PACKAGE_DEPENDS)

# `cpack --config CPackSourceConfig.cmake` packs the source tree without build trees or git.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/[.]git$" "/[.]git/" "/build[^/]*/" "/out/" "/[.]cache/")

include(CPack)

# The installation and package tests install the build tree, manual page and changelog included.
if(ORMALITH_BUILD_TESTS)
    add_dependencies(ormalith_tests ormalith_man_page ormalith_changelog)
endif()
