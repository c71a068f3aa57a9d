/*
 * Supplies input bytes from a descriptor or from a text held in memory, with a count of 0 as the
 * end of input.
 */
#include "console/byte_source.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/ending_signals.hpp"
#include "console/errno_failure.hpp"

namespace ormalith {

std::size_t FdSource::read(char* buffer, std::size_t size) {
    if (flush_before_waiting_) {
        throw_if_ending_signal();
        // Output is flushed only when the read would wait, so input that is already there does not
        // break it into small writes.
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
        // An interrupted read is retried unless an ending signal interrupted it.
        throw_if_ending_signal();
    }
}

std::size_t StringSource::read(char* buffer, std::size_t size) {
    const std::size_t count = std::min({size, chunk_, text_.size() - position_});
    std::memcpy(buffer, text_.data() + position_, count);
    position_ += count;
    return count;
}

}  // namespace ormalith
