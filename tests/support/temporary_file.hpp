#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace ormalith::testing {

// A file in the tests' temporary folder that holds the given bytes while the object lives.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& bytes) {
        std::string pattern = ::testing::TempDir() + "ormalith-file-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        path_ = pattern;
        if (fd >= 0) {
            ::close(fd);
        }
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }
    // What the file holds now.
    std::string text() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        return read.str();
    }

  private:
    std::string path_;
};

}  // namespace ormalith::testing
