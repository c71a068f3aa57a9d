#pragma once

#include <string>
#include <string_view>

namespace ormalith {

// Where standard-output text goes: a file descriptor in the program, a string in tests.
class ByteSink {
  public:
    virtual ~ByteSink() = default;
    virtual void write(std::string_view bytes) = 0;
    // Pushes buffered bytes out; a failure to write is a RuntimeFailure.
    virtual void flush() = 0;
};

class StringSink : public ByteSink {
  public:
    void write(std::string_view bytes) override { text_ += bytes; }
    void flush() override {}
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

  private:
    std::string text_;
};

// Buffers bytes for a file descriptor and writes them in large blocks. Every write error
// (a full disk, a closed pipe) is raised as a RuntimeFailure with its errno's number.
class FdSink : public ByteSink {
  public:
    explicit FdSink(int fd, std::size_t capacity = 1 << 16);
    ~FdSink() override;
    FdSink(const FdSink&) = delete;
    FdSink& operator=(const FdSink&) = delete;

    void write(std::string_view bytes) override;
    void flush() override;

  private:
    void write_all(std::string_view bytes);

    int fd_;
    std::size_t capacity_;
    std::string buffer_;
};

}  // namespace ormalith
