/*
 * Reads input bytes from a file descriptor, either in sequence or at given offsets. Both ways
 * retry a read that a signal interrupted and turn other errors into a failure; the sequential one
 * also lets an ending signal break off the retrying.
 */
#include "frontend/filter/byte_source.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/system/ending_signals.hpp"
#include "console/system/errno_failure.hpp"

namespace ormalith {

std::size_t FdSource::read(char* buffer, std::size_t size) {
    if (flush_before_waiting_) {
        throw_if_ending_signal();
        // Flushing only when no input is ready keeps output in large blocks while input flows.
        // Without a flush function the read simply blocks.
        if (!input_ready(fd_)) {
            flush_before_waiting_();
            wait_for_input(fd_);
        }
    }
    for (;;) {
        ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            throw failure_from_errno(errno, "read from standard input");
        }
        throw_if_ending_signal();
    }
}

std::size_t FdPositionedSource::read_at(char* buffer, std::size_t size, std::uint64_t offset) {
    for (;;) {
        // pread leaves the descriptor's own position alone, so concurrent calls don't disturb each
        // other.
        const ssize_t got = ::pread(fd_, buffer, size, static_cast<off_t>(offset));
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        // The signals that end the program reach no thread while it reads.
        if (errno != EINTR) {
            throw failure_from_errno(errno, "read from standard input");
        }
    }
}

}  // namespace ormalith
