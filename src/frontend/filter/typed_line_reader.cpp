/*
 * Turns raw terminal bytes into finished lines. read_line feeds buffered bytes one at a time to
 * the editor, which collects its echo in echo_, and read_more refills the buffer once it is used
 * up. Bytes behind a finished line stay buffered for the next call. The echo is written before the
 * code waits for input, so the screen is current while it waits.
 */
#include "frontend/filter/typed_line_reader.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/output/stdout_printer.hpp"
#include "console/system/errno_failure.hpp"
#include "frontend/filter/echo_capabilities.hpp"
#include "frontend/filter/line_reader.hpp"
#include "frontend/filter/typing_terminal.hpp"

namespace ormalith {

namespace {

constexpr int escape_wait_milliseconds = 25;

}  // namespace

bool TypedLineReader::read_line(InputLine& line) {
    line.continues_previous = next_continues_;
    next_continues_ = false;
    line.ascii = false;
    if (input_ended_) {
        return false;
    }
    editor_.start(output_alongside_ != nullptr ? output_alongside_->column() : 0, echo_);
    // A resize while the line before was converted: the new line starts in the new width.
    follow_the_terminal();
    for (;;) {
        while (begin_ < end_) {
            const auto byte = static_cast<unsigned char>(buffer_[begin_++]);
            const EditResult result = editor_.take(byte, echo_);
            if (result == EditResult::editing) {
                continue;
            }
            if (result == EditResult::input_ended) {
                flush_echo();
                input_ended_ = true;
                return false;
            }
            if (result == EditResult::line_full) {
                // The next call marks its line as a continuation. A byte that the full line could
                // not take is put back by undoing the increment above, so it becomes the first
                // byte of that next line.
                next_continues_ = true;
                if (editor_.byte_left_over()) {
                    --begin_;
                }
            }
            if (output_alongside_ == nullptr) {
                echo_ += "\r\n";
            }
            flush_echo();
            line.text = editor_.text();
            return true;
        }
        flush_echo();
        // The buffer is empty here, so a pending Esc is either a key of its own or the start of a
        // sequence. Silence decides for the key; a byte that arrives is left to read_more.
        if (editor_.escape_waiting() && !byte_arrives_soon()) {
            editor_.take_lone_escape(echo_);
            continue;
        }
        if (!read_more()) {
            // After "abc" and then the end of input, this call returns true with the text and the
            // next one returns false.
            input_ended_ = true;
            line.text = editor_.text();
            return !line.text.empty();
        }
    }
}

TerminalCursor TypedLineReader::cursor_after_line() const {
    return {editor_.place_after(editor_.character_count()).column, editor_.width()};
}

void TypedLineReader::follow_the_terminal() {
    if (TypingTerminal::take_window_change()) {
        editor_.resize(window_columns(echo_fd_), echo_);
    }
    // Comes after the resize, so that the line is shown again in the new width.
    if (TypingTerminal::take_continuation()) {
        editor_.show_again_after_stop(echo_);
    }
    flush_echo();
}

bool TypedLineReader::read_more() {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            // The old contents are overwritten, so this may run only once begin_ has reached end_.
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
        follow_the_terminal();
    }
}

bool TypedLineReader::byte_arrives_soon() const {
    pollfd watched{fd_, POLLIN, 0};
    for (;;) {
        // A hangup also gives a positive count and is left for the next read to report. An
        // interruption starts the full wait again.
        const int ready = ::poll(&watched, 1, escape_wait_milliseconds);
        if (ready >= 0) {
            return ready > 0;
        }
        if (errno != EINTR) {
            return false;
        }
    }
}

void TypedLineReader::flush_echo() {
    if (!echo_.empty()) {
        write_echo_(echo_);
        echo_.clear();
    }
}

}  // namespace ormalith
