#include "console/output/write_through_file.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "console/system/errno_failure.hpp"

namespace ormalith {

namespace {

struct PathParts {
    std::string directory;  // "." for a name in the current directory
    std::string name;
};

// "a/b" gives "a" and "b", "/b" gives "/" and "b"; a path that ends in a slash gives an empty
// name.
PathParts split_path(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Six letters or digits that another process is unlikely to pick at the same moment.
std::string random_suffix() {
    static constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[6] = {};
    // GRND_NONBLOCK fails rather than waits while the kernel has no randomness ready; the clock
    // and the process id then fill the bytes.
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::uint64_t mixed = static_cast<std::uint64_t>(now.tv_nsec) * 0x9E3779B97F4A7C15u ^
                              static_cast<std::uint64_t>(::getpid());
        for (unsigned char& byte : bytes) {
            byte = static_cast<unsigned char>(mixed);
            mixed >>= 8;
        }
    }
    std::string suffix;
    for (unsigned char byte : bytes) {
        // The array's closing NUL is not a letter, hence the minus 1: byte 200 gives 200 % 62 =
        // 14, the letter "o".
        suffix += letters[byte % (sizeof letters - 1)];
    }
    return suffix;
}

}  // namespace

WriteThroughFile::WriteThroughFile(const std::string& path, std::string_view first_line)
    : path_(path) {
    const PathParts parts = split_path(path);
    lock_.emplace(parts.directory);
    const std::string prefix = parts.directory + "/." + parts.name + ".";
    std::string temporary;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary = prefix + random_suffix();
        fd_ = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST && errno != EINTR) {
            break;
        }
    }
    if (fd_ < 0) {
        throw failure_from_errno(errno, "creating " + path_);
    }
    // Whatever had the name keeps it, byte for byte, until the new file holds its first line:
    // a disk too full for that line leaves the old file as it was.
    if (const int error = write_to_descriptor(fd_, first_line).error; error != 0) {
        discard_new_file(temporary);
        throw failure_from_errno(error, "writing " + path_);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        discard_new_file(temporary);
        throw failure_from_errno(error, "replacing " + path_);
    }
    size_ = static_cast<off_t>(first_line.size());
}

WriteThroughFile::~WriteThroughFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void WriteThroughFile::write(std::string_view bytes) {
    if (const int error = write_to_descriptor(fd_, bytes).error; error != 0) {
        // A piece is in the file whole or not at all: what a short write put there is taken
        // back, so the file ends where the last whole piece ended. Should even that fail, the
        // write's own failure is still the one reported.
        if (::ftruncate(fd_, size_) == 0) {
            ::lseek(fd_, size_, SEEK_SET);
        }
        throw failure_from_errno(error, "writing " + path_);
    }
    size_ += static_cast<off_t>(bytes.size());
}

void WriteThroughFile::discard_new_file(const std::string& temporary) {
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporary.c_str());
}

}  // namespace ormalith
