/*
 * Sorts errno values into the program's failure numbers and builds a RuntimeFailure with a
 * readable detail. The error arrives as an argument, so building the text cannot disturb it even
 * if errno changes meanwhile.
 */
#include "console/system/errno_failure.hpp"

#include <cerrno>
#include <cstring>
#include <string>

#include "console/system/failure_numbers.hpp"

namespace ormalith {

int failure_number_from_errno(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return failure_number::disk_full;
        case EACCES:
        case EPERM:
            return failure_number::permission_denied;
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return failure_number::path_file_access_error;
        case ENOENT:
        case ENOTDIR:
            return failure_number::path_not_found;
        case EMFILE:
        case ENFILE:
            return failure_number::too_many_files;
        case ENOMEM:
            return failure_number::out_of_memory;
        // EIO shares the fallback: a value with no case of its own also becomes a device I/O
        // error.
        case EIO:
        default:
            return failure_number::device_io_error;
    }
}

// ENOENT with "log" gives number 76 and a detail that starts with "log: ".
RuntimeFailure failure_from_errno(int error, std::string_view what) {
    std::string detail(what);
    detail += ": ";
    detail += std::strerror(error);
    return RuntimeFailure(failure_number_from_errno(error), detail);
}

}  // namespace ormalith
