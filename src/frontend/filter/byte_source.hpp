#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace ormalith {

// Where input bytes come from: a file descriptor in the program, a string in tests.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Reads up to size bytes into buffer; 0 means the end of the input. A failure to read is a
    // RuntimeFailure.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

// Reads a file descriptor. Given a flush, the source calls it before a read that would wait for
// input (a pipe or a terminal that has nothing yet), so that the output of everything read so far
// is out while the program waits; and an ending signal (see EndingSignalWatch) that comes before or
// during that wait raises EndingSignal.
class FdSource : public ByteSource {
  public:
    explicit FdSource(int fd, std::function<void()> flush_before_waiting = {})
        : fd_(fd), flush_before_waiting_(std::move(flush_before_waiting)) {}
    std::size_t read(char* buffer, std::size_t size) override;

  private:
    int fd_;
    std::function<void()> flush_before_waiting_;
};

// Input that can be read at any offset (a regular file), for readers that share it: each read
// names its own offset, and none moves a position that the others see.
class PositionedSource {
  public:
    virtual ~PositionedSource() = default;
    // Reads up to size bytes from offset into buffer; 0 means the input ends at offset. A
    // failure to read is a RuntimeFailure. Safe to call from several threads at once.
    virtual std::size_t read_at(char* buffer, std::size_t size, std::uint64_t offset) = 0;
};

// Reads a file descriptor with pread. A file cut short while it is read just ends sooner.
class FdPositionedSource final : public PositionedSource {
  public:
    explicit FdPositionedSource(int fd) : fd_(fd) {}
    std::size_t read_at(char* buffer, std::size_t size, std::uint64_t offset) override;

  private:
    int fd_;
};

}  // namespace ormalith
