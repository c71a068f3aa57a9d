# The install rules of the calendar library, all in the development part
# (ORMALITH_DEV_COMPONENT, package libormalith-dev): its headers, the static library, a CMake
# package and a pkg-config file. A program then builds with either
#   find_package(Ormalith 2.0 REQUIRED)
#   target_link_libraries(app PRIVATE Ormalith::calendar)
# or
#   c++ -std=c++20 app.cpp $(pkg-config --cflags --libs ormalith)
include(CMakePackageConfigHelpers)

# The library and the files that name it go to the directory of the machine's architecture
# (lib/x86_64-linux-gnu on Debian), where the compiler, CMake and pkg-config look by default
# and where Debian wants the files of a library that differs between architectures.
set(ORMALITH_LIBRARY_DIR ${CMAKE_INSTALL_LIBDIR})
if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
    set(ORMALITH_LIBRARY_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE})
endif()
set(ORMALITH_CMAKE_PACKAGE_DIR ${ORMALITH_LIBRARY_DIR}/cmake/Ormalith)
set(ORMALITH_PKGCONFIG_DIR ${ORMALITH_LIBRARY_DIR}/pkgconfig)

install(TARGETS ormalith_calendar EXPORT OrmalithTargets
        ARCHIVE DESTINATION ${ORMALITH_LIBRARY_DIR} COMPONENT ${ORMALITH_DEV_COMPONENT})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ormalith
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT ${ORMALITH_DEV_COMPONENT})
install(EXPORT OrmalithTargets NAMESPACE Ormalith:: DESTINATION ${ORMALITH_CMAKE_PACKAGE_DIR}
        COMPONENT ${ORMALITH_DEV_COMPONENT})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/OrmalithConfig.cmake.in
    ${PROJECT_BINARY_DIR}/package/OrmalithConfig.cmake
    INSTALL_DESTINATION ${ORMALITH_CMAKE_PACKAGE_DIR})
# The library's own version (include/ormalith/version.hpp), not the program's: 2.0.0 is found
# by a request for 2.0 or 2.0.0, and for no 1.x, the interface before the typed dates.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/OrmalithConfigVersion.cmake
    VERSION ${ORMALITH_LIBRARY_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/OrmalithConfig.cmake
              ${PROJECT_BINARY_DIR}/package/OrmalithConfigVersion.cmake
        DESTINATION ${ORMALITH_CMAKE_PACKAGE_DIR} COMPONENT ${ORMALITH_DEV_COMPONENT})

# The pkg-config file names the prefix the files are installed under, which is known only
# when they are installed (`cmake --install --prefix`, or /usr for the packages): it is
# written then, from the template configured here.
set(INSTALL_PREFIX "@INSTALL_PREFIX@")
configure_file(${PROJECT_SOURCE_DIR}/cmake/ormalith.pc.in
               ${PROJECT_BINARY_DIR}/package/ormalith.pc.in @ONLY)
install(CODE "
    file(READ \"${PROJECT_BINARY_DIR}/package/ormalith.pc.in\" pc_file)
    string(REPLACE \"@INSTALL_PREFIX@\" \"\${CMAKE_INSTALL_PREFIX}\" pc_file \"\${pc_file}\")
    set(pc_path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ORMALITH_PKGCONFIG_DIR}/ormalith.pc\")
    message(STATUS \"Installing: \${pc_path}\")
    file(WRITE \"\${pc_path}\" \"\${pc_file}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${pc_path}\")"
    COMPONENT ${ORMALITH_DEV_COMPONENT})

# The library tests install the development part, build the examples against it with the
# compiler of this build, and compare their output with the program's.
if(ORMALITH_BUILD_TESTS)
    # A library built with the sanitizers needs their run-time libraries in the examples too.
    set(ORMALITH_EXAMPLE_FLAGS "")
    if(ORMALITH_SANITIZE)
        set(ORMALITH_EXAMPLE_FLAGS "-fsanitize=address,undefined")
    endif()
    target_compile_definitions(ormalith_tests PRIVATE
        ORMALITH_EXAMPLES="${PROJECT_SOURCE_DIR}/examples"
        ORMALITH_LIBRARY_DIR="${ORMALITH_LIBRARY_DIR}"
        ORMALITH_DEV_COMPONENT="${ORMALITH_DEV_COMPONENT}"
        ORMALITH_CXX_COMPILER="${CMAKE_CXX_COMPILER}"
        ORMALITH_EXAMPLE_FLAGS="${ORMALITH_EXAMPLE_FLAGS}")
endif()
