#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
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
    // Before the program ends on a signal: writes out what the destination takes at once,
    // never waiting for it, and drops the rest. Never throws.
    virtual void write_out_without_waiting() noexcept {
        try {
            flush();
        } catch (...) {
        }
    }

    // Bytes of whole lines, the caller's until the call returns: written as write writes
    // them, except that an ending signal that stops a write waiting for the destination still
    // lets through what the destination takes of all of them at once (write keeps no more than
    // its buffer holds), so that what goes out ends at a line end wherever the destination
    // takes it all.
    virtual void write_whole(std::string_view bytes) { write(bytes); }

    // The same as write. Bytes that fit in the free room of a buffering sink are copied there
    // at once: the filter writes several short pieces for every line, and they cost no call.
    void put(std::string_view bytes) {
        if (bytes.size() < static_cast<std::size_t>(room_end_ - room_)) {
            room_ = std::copy_n(bytes.data(), bytes.size(), room_);
            return;
        }
        write(bytes);
    }

    // Room for at least size bytes right after the bytes written, where a caller may build
    // bytes in place and then pass their end to wrote; null for a sink that keeps no buffer
    // (or none that large), where the caller builds them elsewhere and puts them.
    char* room_for(std::size_t size) {
        if (size <= static_cast<std::size_t>(room_end_ - room_)) {
            return room_;
        }
        return make_room(size);
    }
    void wrote(char* end) { room_ = end; }
    // The end of the room that room_for gave.
    char* room_end() const { return room_end_; }

  protected:
    // Empties the buffer (if any) so that it has room for size bytes; the room, or null.
    virtual char* make_room(std::size_t) { return nullptr; }

    // A buffering sink keeps here the free room of its buffer, which put fills; a sink
    // without a buffer leaves both null, and put always calls write.
    char* room_ = nullptr;
    char* room_end_ = nullptr;
};

// Writes bytes to a file descriptor, again after a write that a signal interrupted, until
// every byte is written, a write fails, or should_stop (when given) says before a write that it
// must stop. The bytes left unwritten, and the errno of the failed write (0 for none).
struct DescriptorWrite {
    std::string_view unwritten;
    int error = 0;
};
DescriptorWrite write_to_descriptor(int fd, std::string_view bytes,
                                    bool (*should_stop)() = nullptr) noexcept;

// Buffers bytes for a file descriptor and writes them in large blocks. Every write error
// (a full disk, a closed pipe) is raised as a RuntimeFailure with its errno's number. A write
// that waits (a pipe nobody reads) stops when an ending signal comes (see EndingSignalWatch):
// the bytes not written stay in the buffer for write_out_without_waiting, and EndingSignal is
// raised.
class FdSink final : public ByteSink {
  public:
    explicit FdSink(int fd, std::size_t capacity = 1 << 16);
    // The block for a descriptor: 1 MiB for a regular file, which the page cache takes nearly
    // twice as fast in blocks of that size as in blocks of 64 KiB; 64 KiB for anything else (a
    // pipe takes no more at once, and a terminal gets each line as it is complete).
    static std::size_t block_size_for(int fd);
    ~FdSink() override;
    FdSink(const FdSink&) = delete;
    FdSink& operator=(const FdSink&) = delete;

    void write(std::string_view bytes) override;
    void write_whole(std::string_view bytes) override;
    void flush() override;
    void write_out_without_waiting() noexcept override;

  private:
    char* make_room(std::size_t size) override;
    // whole: what an ending signal leaves unwritten goes out as far as the destination takes
    // it at once; otherwise as much of it as the buffer holds stays there.
    void write_all(std::string_view bytes, bool whole = false);
    void keep_unwritten(std::string_view bytes) noexcept;

    int fd_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;  // the bytes waiting are those before room_
};

}  // namespace ormalith
