#include "console/output/byte_sink.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/system/ending_signals.hpp"
#include "console/system/errno_failure.hpp"

namespace ormalith {

DescriptorWrite write_to_descriptor(int fd, std::string_view bytes,
                                    bool (*should_stop)()) noexcept {
    while (!bytes.empty()) {
        if (should_stop != nullptr && should_stop()) {
            return {bytes, 0};
        }
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {bytes, errno};
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

namespace {

// Writes what the descriptor takes at once; the rest (full: EAGAIN, or failed) is dropped.
void write_without_waiting(int fd, std::string_view bytes) noexcept {
    const int flags = ::fcntl(fd, F_GETFL);
    const bool made_non_blocking =
        flags >= 0 && (flags & O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
    write_to_descriptor(fd, bytes);
    if (made_non_blocking) {
        ::fcntl(fd, F_SETFL, flags);
    }
}

}  // namespace

FdSink::FdSink(int fd, std::size_t capacity)
    : fd_(fd), capacity_(std::max<std::size_t>(capacity, 1)), buffer_(new char[capacity_]) {
    room_ = buffer_.get();
    room_end_ = buffer_.get() + capacity_;
}

std::size_t FdSink::block_size_for(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? std::size_t{1} << 20
                                                                : std::size_t{1} << 16;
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

void FdSink::write_whole(std::string_view bytes) {
    flush();
    write_all(bytes, true);
}

void FdSink::write_all(std::string_view bytes, bool whole) {
    const DescriptorWrite result =
        write_to_descriptor(fd_, bytes, [] { return ending_signal_received() != 0; });
    if (result.error != 0) {
        throw failure_from_errno(result.error, "write to standard output");
    }
    if (!result.unwritten.empty()) {
        if (whole) {
            write_without_waiting(fd_, result.unwritten);
        } else {
            keep_unwritten(result.unwritten);
        }
        throw_if_ending_signal();
    }
}

void FdSink::keep_unwritten(std::string_view bytes) noexcept {
    // The bytes are the buffer's own (from flush) or a large piece of the caller's; as many as
    // the buffer holds are kept.
    const std::size_t kept = std::min(bytes.size(), capacity_);
    std::memmove(buffer_.get(), bytes.data(), kept);
    room_ = buffer_.get() + kept;
}

void FdSink::write_out_without_waiting() noexcept {
    const std::string_view waiting(buffer_.get(), static_cast<std::size_t>(room_ - buffer_.get()));
    room_ = buffer_.get();
    write_without_waiting(fd_, waiting);
}

}  // namespace ormalith
