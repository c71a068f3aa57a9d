#pragma once

#include <string>
#include <string_view>

#include "console/byte_sink.hpp"

namespace ormalith {

// A file created (or emptied) for writing, every piece written to it at once, so that nothing
// waits in a buffer while the program waits for a key. Failures to create or write the file
// are RuntimeFailures with their errno's number.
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
    int fd_ = -1;
};

}  // namespace ormalith
