#pragma once

#include <string>

namespace ormalith {

// An exclusive lock on a directory (flock on the directory itself), held from the constructor
// to the destructor, so that two calculators started in one directory never share its log.
// The lock is never waited for: one that another process holds is a RuntimeFailure
// (permission denied), and so is a directory that cannot be opened.
class DirectoryLock {
  public:
    explicit DirectoryLock(const std::string& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

  private:
    int fd_ = -1;
};

}  // namespace ormalith
