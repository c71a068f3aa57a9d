#include "console/byte_sink.hpp"

#include <unistd.h>

#include <cerrno>

#include "console/errno_failure.hpp"

namespace ormalith {

FdSink::FdSink(int fd, std::size_t capacity) : fd_(fd), capacity_(capacity) {
    buffer_.reserve(capacity_);
}

FdSink::~FdSink() {
    // Whoever needs to know about a failed write flushes explicitly; a destructor must not
    // throw.
    try {
        flush();
    } catch (...) {
    }
}

void FdSink::write(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > capacity_) {
        flush();
        if (bytes.size() >= capacity_) {
            write_all(bytes);
            return;
        }
    }
    buffer_ += bytes;
}

void FdSink::flush() {
    if (buffer_.empty()) {
        return;
    }
    // The buffer is emptied even when the write fails, so that a failure is reported once
    // and not again from the destructor.
    struct ClearOnExit {
        std::string& buffer;
        ~ClearOnExit() { buffer.clear(); }
    } clear_on_exit{buffer_};
    write_all(buffer_);
}

void FdSink::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw failure_from_errno(errno, "write to standard output");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace ormalith
