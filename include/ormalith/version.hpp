#pragma once

/// \file
/// The version of the calendar library's interface, apart from the program's own version.
///
/// The library follows semantic versioning: a new major version may change the interface, a
/// new minor version only adds to it, a new patch version mends without changing it. The CMake
/// package (`find_package(Ormalith 2.0)`) and the pkg-config file (`pkg-config --modversion
/// ormalith`) carry the same number; the build reads it from here.

/// The major version: 2, the interface of the typed dates in the manner of `<chrono>`.
#define ORMALITH_VERSION_MAJOR 2
/// The minor version.
#define ORMALITH_VERSION_MINOR 0
/// The patch version.
#define ORMALITH_VERSION_PATCH 0

namespace ormalith {

/// The version as one number, 10000 * major + 100 * minor + patch (20000 for 2.0.0).
inline constexpr int library_version =
    ORMALITH_VERSION_MAJOR * 10000 + ORMALITH_VERSION_MINOR * 100 + ORMALITH_VERSION_PATCH;

}  // namespace ormalith
