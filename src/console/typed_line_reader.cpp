/*
 * Turns the bytes a terminal delivers into finished lines, one per call. Bytes go from the buffer
 * through the editor, which collects its echo in a string that is written out before a line is
 * returned and before the code waits for input. Bytes typed ahead stay buffered between calls, and
 * the end of input, once seen, is remembered.
 */
#include "console/typed_line_reader.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/errno_failure.hpp"
#include "console/line_reader.hpp"
#include "console/stdout_printer.hpp"

namespace ormalith {

namespace {

constexpr int escape_wait_milliseconds = 25;

}  // namespace

bool TypedLineReader::read_line(InputLine& line) {
    line.continues_previous = false;
    if (input_ended_) {
        return false;
    }
    editor_.start(out_.column());
    for (;;) {
        // If one read brings "ab", Enter, "cd", Enter, this call stops after the first Enter and
        // the next continues from begin_ without reading.
        while (begin_ < end_) {
            const auto byte = static_cast<unsigned char>(buffer_[begin_++]);
            const EditResult result = editor_.take(byte, echo_);
            if (result == EditResult::editing) {
                continue;
            }
            flush_echo();
            if (result == EditResult::input_ended) {
                input_ended_ = true;
                return false;
            }
            line.text = editor_.text();
            return true;
        }
        flush_echo();
        // Asked only with the buffer used up, since poll cannot see bytes already read.
        if (editor_.escape_waiting() && !byte_arrives_soon()) {
            editor_.take_lone_escape(echo_);
            // Going round again flushes what the lone Esc echoed before the read blocks.
            continue;
        }
        if (!read_more()) {
            input_ended_ = true;
            line.text = editor_.text();
            // An unfinished line is returned once; the next call then gives false through
            // input_ended_.
            return !line.text.empty();
        }
    }
}

bool TypedLineReader::read_more() {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            // Overwrites the buffer, so call this only when begin_ has reached end_.
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
            return true;
        }
        if (got == 0) {
            return false;
        }
        if (errno != EINTR) {
            throw failure_from_errno(errno, "read from the terminal");
        }
    }
}

bool TypedLineReader::byte_arrives_soon() const {
    pollfd watched{fd_, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, escape_wait_milliseconds);
        if (ready >= 0) {
            // A hang-up also counts as ready, and the read that follows meets it.
            return ready > 0;
        }
        // An interrupted poll starts the full wait again; any other failure counts as no byte, so
        // the Esc stands alone.
        if (errno != EINTR) {
            return false;
        }
    }
}

void TypedLineReader::flush_echo() {
    if (!echo_.empty()) {
        out_.write_to_terminal(echo_);
        echo_.clear();
    }
}

}  // namespace ormalith
