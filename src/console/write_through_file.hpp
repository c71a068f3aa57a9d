#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/byte_sink.hpp"
#include "console/directory_lock.hpp"

namespace ormalith {

// A new, empty file for writing that takes the place of whatever had its name: an old file, a
// symbolic link, a FIFO, a device. It is created beside that name under a name of its own
// (exclusive create, mode 0666 less the umask) and renamed over it, so nothing is ever opened
// or written through the old name; the new file is removed again when the rename fails. The
// file's directory stays locked while the object lives (see DirectoryLock). Every piece is
// written to the file at once, so that nothing waits in a buffer while the program waits for a
// key. Failures to lock, create, rename or write are RuntimeFailures with their numbers.
class WriteThroughFile : public ByteSink {
  public:
    explicit WriteThroughFile(const std::string& path);
    ~WriteThroughFile() override;
    WriteThroughFile(const WriteThroughFile&) = delete;
    WriteThroughFile& operator=(const WriteThroughFile&) = delete;

    void write(std::string_view bytes) override;
    void flush() override {}

  private:
    std::string path_;
    std::optional<DirectoryLock> lock_;
    int fd_ = -1;
};

}  // namespace ormalith
