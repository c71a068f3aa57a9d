#pragma once

#include <cstddef>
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

// Hands out a text in pieces of at most chunk bytes, so that tests can put a block boundary
// anywhere.
class StringSource : public ByteSource {
  public:
    explicit StringSource(std::string text, std::size_t chunk = static_cast<std::size_t>(-1))
        : text_(std::move(text)), chunk_(chunk) {}
    std::size_t read(char* buffer, std::size_t size) override;

  private:
    std::string text_;
    std::size_t chunk_;
    std::size_t position_ = 0;
};

}  // namespace ormalith
