#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "console/output/byte_sink.hpp"
#include "frontend/filter/byte_source.hpp"

namespace ormalith {

// Standard output into a string.
class StringSink : public ByteSink {
  public:
    void write(std::string_view bytes) override { text_ += bytes; }
    void flush() override {}
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

  private:
    std::string text_;
};

// Hands out a text in pieces of at most chunk bytes, so that tests can put a block boundary
// anywhere.
class StringSource : public ByteSource {
  public:
    explicit StringSource(std::string text, std::size_t chunk = static_cast<std::size_t>(-1))
        : text_(std::move(text)), chunk_(chunk) {}

    std::size_t read(char* buffer, std::size_t size) override {
        const std::size_t count = std::min({size, chunk_, text_.size() - position_});
        std::memcpy(buffer, text_.data() + position_, count);
        position_ += count;
        return count;
    }

  private:
    std::string text_;
    std::size_t chunk_;
    std::size_t position_ = 0;
};

// A text read at known offsets, by several threads at once.
class StringPositionedSource : public PositionedSource {
  public:
    explicit StringPositionedSource(std::string text) : text_(std::move(text)) {}

    std::size_t read_at(char* buffer, std::size_t size, std::uint64_t offset) override {
        if (offset >= text_.size()) {
            return 0;
        }
        const std::size_t count = std::min<std::size_t>(size, text_.size() - offset);
        std::memcpy(buffer, text_.data() + offset, count);
        return count;
    }

  private:
    std::string text_;
};

}  // namespace ormalith
