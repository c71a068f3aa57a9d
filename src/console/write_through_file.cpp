/*
 * Opens the named file for writing, creating it or emptying what it held, and passes each piece
 * straight to the system without a buffer of its own. Failures carry the path.
 */
#include "console/write_through_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/errno_failure.hpp"

namespace ormalith {

WriteThroughFile::WriteThroughFile(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        throw failure_from_errno(errno, "creating " + path_);
    }
}

WriteThroughFile::~WriteThroughFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// One call may take only part: of 10 bytes with 6 written, the last 4 go round again.
void WriteThroughFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw failure_from_errno(errno, "writing " + path_);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace ormalith
