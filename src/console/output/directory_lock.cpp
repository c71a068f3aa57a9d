/*
 * Holds an exclusive flock on an open directory descriptor while the object lives; a second
 * attempt on the same directory fails at once instead of waiting.
 */
#include "console/output/directory_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "console/system/errno_failure.hpp"
#include "console/system/failure_numbers.hpp"

namespace ormalith {

DirectoryLock::DirectoryLock(const std::string& directory) {
    fd_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        throw failure_from_errno(errno, "locking the directory " + directory);
    }
    int locked = 0;
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here,
        // after saving errno, which close may overwrite.
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        // The lock is held through another open of the directory.
        if (error == EWOULDBLOCK) {
            throw RuntimeFailure(failure_number::permission_denied,
                                 "another calculator is running in the directory " + directory);
        }
        throw failure_from_errno(error, "locking the directory " + directory);
    }
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // which releases the lock
    }
}

}  // namespace ormalith
