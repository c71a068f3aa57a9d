#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "console/output/byte_sink.hpp"
#include "console/output/directory_lock.hpp"

namespace ormalith {

// A new file for writing that takes the place of whatever had its name: an old file, a
// symbolic link, a FIFO, a device. It is created beside that name under a name of its own
// (exclusive create, mode 0666 less the umask), given its first line, and only then renamed
// over the old name, so nothing is ever opened or written through that name, and a first line
// that cannot be written leaves the old file as it was; the new file is removed again when
// its first line or the rename fails. The file's directory stays locked while the object lives
// (see DirectoryLock). Every piece is written to the file at once, so that nothing waits in a
// buffer while the program waits for a key; a piece that cannot be written whole is taken back
// (the file is cut back to its size before it), so the file always ends where a piece ended.
// Failures to lock, create, write or rename are RuntimeFailures with their numbers.
class WriteThroughFile : public ByteSink {
  public:
    WriteThroughFile(const std::string& path, std::string_view first_line);
    ~WriteThroughFile() override;
    WriteThroughFile(const WriteThroughFile&) = delete;
    WriteThroughFile& operator=(const WriteThroughFile&) = delete;

    void write(std::string_view bytes) override;
    void flush() override {}

  private:
    void discard_new_file(const std::string& temporary);

    std::string path_;
    std::optional<DirectoryLock> lock_;
    int fd_ = -1;
    off_t size_ = 0;  // the bytes of the pieces written whole
};

}  // namespace ormalith
