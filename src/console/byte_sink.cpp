#include "console/byte_sink.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "console/errno_failure.hpp"

namespace ormalith {

FdSink::FdSink(int fd, std::size_t capacity)
    : fd_(fd), capacity_(std::max<std::size_t>(capacity, 1)), buffer_(new char[capacity_]) {
    room_ = buffer_.get();
    room_end_ = buffer_.get() + capacity_;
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
    if (bytes.size() > static_cast<std::size_t>(room_end_ - room_)) {
        flush();
        if (bytes.size() >= capacity_) {
            write_all(bytes);
            return;
        }
    }
    room_ = std::copy_n(bytes.data(), bytes.size(), room_);
}

char* FdSink::make_room(std::size_t size) {
    flush();
    return size <= capacity_ ? room_ : nullptr;
}

void FdSink::flush() {
    const std::string_view waiting(buffer_.get(), static_cast<std::size_t>(room_ - buffer_.get()));
    if (waiting.empty()) {
        return;
    }
    // The buffer is emptied even when the write fails, so that a failure is reported once
    // and not again from the destructor.
    room_ = buffer_.get();
    write_all(waiting);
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
