/*
 * Gives the fixed English wording for a failure number, which report_failure places in front of
 * the number itself.
 */
#include "console/system/failure_numbers.hpp"

namespace ormalith {

std::string failure_description(int number) {
    // The switch is on a plain int, so the compiler cannot point out a constant without a case: a
    // new failure number needs its wording added here, or it gets the general one.
    switch (number) {
        case failure_number::arithmetic_overflow:
            return "arithmetic overflow";
        case failure_number::out_of_memory:
            return "out of memory";
        case failure_number::out_of_string_space:
            return "out of string space";
        case failure_number::device_io_error:
            return "device I/O error";
        case failure_number::disk_full:
            return "disk full";
        case failure_number::input_past_end:
            return "input past end of file";
        case failure_number::too_many_files:
            return "too many files";
        case failure_number::permission_denied:
            return "permission denied";
        case failure_number::disk_not_ready:
            return "disk not ready";
        case failure_number::path_file_access_error:
            return "path/file access error";
        case failure_number::path_not_found:
            return "path not found";
        case failure_number::month_out_of_range:
            return "month out of range";
        // An unknown number still yields usable text, so callers have no empty result to handle.
        default:
            return "run-time failure";
    }
}

}  // namespace ormalith
