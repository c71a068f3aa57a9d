#include "frontend/filter/parallel_conversion.hpp"

#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "console/output/byte_sink.hpp"
#include "console/output/stdout_printer.hpp"
#include "console/system/ending_signals.hpp"
#include "frontend/filter/byte_source.hpp"
#include "frontend/filter/filter_line.hpp"
#include "frontend/filter/line_reader.hpp"

namespace ormalith {

std::size_t processors_to_run_on() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return static_cast<std::size_t>(CPU_COUNT(&set));
    }
    // More processors than the set holds: as many as the machine has.
    return std::max(1u, std::thread::hardware_concurrency());
}

ParallelShape parallel_shape_for(std::uint64_t bytes_left, std::size_t processors) {
    ParallelShape shape;
    // Below a few parts, starting the threads costs about what they save.
    constexpr std::uint64_t parts_to_gain = 8;
    // Two slots of a part's output and a line reader's block for each: at most about 50 MiB on
    // any machine.
    constexpr std::size_t most_threads = 24;
    if (processors < 2 || bytes_left < parts_to_gain * shape.part_size) {
        shape.threads = 0;
        return shape;
    }
    shape.threads = std::min(processors, most_threads);
    return shape;
}

namespace {

// Where a part's edge near `nominal` lies in the input: right after the first line end at or
// after it (a CR followed by a LF is one line end), or nowhere within the search (a long line:
// the part before goes on to the next edge, the part after is empty), or at the end of the
// input (the part before reads to the end, the part after is empty and ends the input). Both
// parts that meet at an edge find it on their own, from the same bytes, and so agree.
struct Edge {
    enum class Kind { line_start, inside_line, input_end };
    Kind kind;
    std::uint64_t offset = 0;  // line_start: the first byte after the line end
};

Edge edge_at(PositionedSource& input, std::uint64_t nominal, std::size_t search) {
    char piece[4096];
    std::uint64_t at = nominal;
    const std::uint64_t limit = nominal + search;
    while (at < limit) {
        const auto size =
            static_cast<std::size_t>(std::min<std::uint64_t>(sizeof piece, limit - at));
        const std::size_t got = input.read_at(piece, size, at);
        if (got == 0) {
            return {Edge::Kind::input_end, at};
        }
        const char* const end = piece + got;
        const char* const line_end = std::find_if(static_cast<const char*>(piece), end,
                                                  [](char c) { return c == '\r' || c == '\n'; });
        if (line_end == end) {
            at += got;
            continue;
        }
        const std::uint64_t after = at + static_cast<std::uint64_t>(line_end - piece) + 1;
        if (*line_end == '\n') {
            return {Edge::Kind::line_start, after};
        }
        // A CR: a LF right after it belongs to the same line end.
        char next = 0;
        if (line_end + 1 < end) {
            next = line_end[1];
        } else if (input.read_at(&next, 1, after) == 0) {
            // The input ends (for now) right after the CR: whether a LF follows is for the part
            // before to see, which reads to the end.
            return {Edge::Kind::input_end, after};
        }
        return {Edge::Kind::line_start, next == '\n' ? after + 1 : after};
    }
    return {Edge::Kind::inside_line, at};
}

// The bytes of one part for its line reader: from its first line on, up to the edge where the
// next part begins (found when the reading gets there), or to the end of the input.
class PartSource final : public ByteSource {
  public:
    PartSource(PositionedSource& input, std::uint64_t begin, std::uint64_t next_edge,
               const ParallelShape& shape)
        : input_(input), shape_(shape), at_(begin), next_edge_(next_edge) {}

    std::size_t read(char* buffer, std::size_t size) override {
        while (!end_known_ && next_edge_ <= at_) {
            const Edge edge = edge_at(input_, next_edge_, shape_.edge_search);
            if (edge.kind == Edge::Kind::inside_line) {
                next_edge_ += shape_.part_size;
                continue;
            }
            end_known_ = true;
            end_ = edge.kind == Edge::Kind::line_start ? std::max(edge.offset, at_)
                                                       : std::numeric_limits<std::uint64_t>::max();
        }
        const std::uint64_t limit = end_known_ ? end_ : next_edge_;
        if (at_ == limit || input_ended_) {
            return 0;
        }
        const std::size_t got = input_.read_at(
            buffer, static_cast<std::size_t>(std::min<std::uint64_t>(size, limit - at_)), at_);
        input_ended_ = got == 0;
        at_ += got;
        return got;
    }

    // The reading met the end of the input (and not only the part's edge).
    bool met_input_end() const { return input_ended_; }
    // The offset after the bytes read.
    std::uint64_t read_to() const { return at_; }

  private:
    PositionedSource& input_;
    const ParallelShape& shape_;
    std::uint64_t at_;
    std::uint64_t next_edge_;
    bool end_known_ = false;
    std::uint64_t end_ = 0;
    bool input_ended_ = false;
};

// The ending signals held back (SIG_BLOCK) or let through (SIG_UNBLOCK) in this thread while it
// lives. The threads of a run are started with them held back, so that the thread that waits for
// the end takes them and stops the run; the thread that writes lets them through while it writes,
// so that a write waiting on a full pipe is interrupted (see ParallelRun::wait_for_end).
class EndingSignalsMasked {
  public:
    explicit EndingSignalsMasked(int how) {
        sigset_t numbers;
        sigemptyset(&numbers);
        for (int number : ending_signal_numbers) {
            sigaddset(&numbers, number);
        }
        pthread_sigmask(how, &numbers, &previous_);
    }
    ~EndingSignalsMasked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    EndingSignalsMasked(const EndingSignalsMasked&) = delete;
    EndingSignalsMasked& operator=(const EndingSignalsMasked&) = delete;

  private:
    sigset_t previous_;
};

enum class PartEnd { more, run_ended, input_ended };

// Raised inside a thread that the run no longer needs.
struct Stopped {};

// A part's output buffer, and what is to be done with it.
struct Slot {
    std::unique_ptr<char[]> buffer;
    // The thread of its part waits here until its full buffer is written, and the thread of the
    // next part in it until it is free.
    std::condition_variable free;
    // The rest under the run's lock.
    std::uint64_t part = 0;    // the part that fills it now, or next
    std::size_t ready = 0;     // the bytes at the buffer's start that wait to be written
    bool handed_over = false;  // the buffer is full; its part goes on once it is written
    bool done = false;         // the part is converted: ready is its last output
    PartEnd end = PartEnd::more;
    std::size_t column = 0;      // the output column after the part
    std::uint64_t read_to = 0;   // the input's offset after the bytes the part read
    std::exception_ptr failure;  // raised once the output before it is written
};

class ParallelRun;

// The output of one part, built in its slot's buffer. A part whose output outgrows the buffer
// hands it over when full and goes on in it once it is written.
class SlotSink final : public ByteSink {
  public:
    SlotSink(ParallelRun& run, Slot& slot, std::size_t capacity)
        : run_(run), slot_(slot), capacity_(capacity) {
        room_ = slot.buffer.get();
        room_end_ = room_ + capacity;
    }
    std::size_t filled() const { return static_cast<std::size_t>(room_ - slot_.buffer.get()); }

    void write(std::string_view bytes) override {
        for (;;) {
            const auto free = static_cast<std::size_t>(room_end_ - room_);
            const std::size_t now = std::min(free, bytes.size());
            room_ = std::copy_n(bytes.data(), now, room_);
            bytes.remove_prefix(now);
            if (bytes.empty()) {
                return;
            }
            hand_over();
        }
    }
    void flush() override {}

  private:
    char* make_room(std::size_t size) override {
        if (filled() > 0) {
            hand_over();
        }
        return size <= capacity_ ? room_ : nullptr;
    }
    void hand_over();

    ParallelRun& run_;
    Slot& slot_;
    std::size_t capacity_;
};

// The parts are taken in order by the threads, each converting one at a time into a slot's
// buffer. Whichever thread finishes the part whose turn it is writes it out, and then every
// part after it that is finished too, while the others go on converting: the output is written
// by one thread at a time, in order, and none waits to be woken for it while parts are ready.
class ParallelRun {
  public:
    ParallelRun(PositionedSource& input, std::uint64_t start, ProgramState& state,
                const FilterOptions& options, StdoutPrinter& out, const ParallelShape& shape)
        : input_(input),
          start_(start),
          state_(state),
          options_(options),
          out_(out),
          shape_(shape),
          part_output_(std::max(shape.part_output, 2 * LineConversion::output_room)),
          slots_(2 * std::max<std::size_t>(shape.threads, 1)) {
        // The memory of a buffer becomes the program's only as its pages are written.
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            slots_[i].part = i;
            slots_[i].buffer = std::make_unique_for_overwrite<char[]>(part_output_);
        }
    }

    // A thread's work: the next part not yet taken, as long as there is one that counts.
    void work() {
        try {
            for (;;) {
                const std::uint64_t part = next_part_.fetch_add(1);
                Slot& slot = slot_of(part);
                {
                    // The slot is this part's once the part before in it is written.
                    std::unique_lock lock(mutex_);
                    slot.free.wait(lock, [&] { return slot.part == part || stopped(part); });
                    if (stopped(part)) {
                        return;
                    }
                }
                convert_into(part, slot);
            }
        } catch (const Stopped&) {
        } catch (const EndingSignal&) {
            // Met while writing: the thread that waits for the end sees the signal too.
        }
    }

    // Waits until the part that ends the run is written, or a failure or an ending signal
    // stops the run.
    RunEnd wait_for_end() {
        std::unique_lock lock(mutex_);
        while (!finished_) {
            // An ending signal only marks its arrival: it is looked for between waits.
            ended_.wait_for(lock, std::chrono::milliseconds(10));
            if (const int number = ending_signal_received(); number != 0) {
                // A write that waits (on a pipe nobody reads) is interrupted only by a signal to
                // its own thread: the handler records the number again, and the write gives up.
                if (writing_) {
                    pthread_kill(writer_, number);
                }
                lock.unlock();
                throw_if_ending_signal();
            }
        }
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        return end_;
    }
    // Where the reading of the last part written stopped.
    std::uint64_t read_to() {
        const std::lock_guard lock(mutex_);
        return read_to_;
    }

    // The slot's full buffer waits to be written, in its part's turn; the part goes on in it
    // once it is. Stopped when the run stops first.
    void hand_over(Slot& slot, std::size_t filled) {
        std::unique_lock lock(mutex_);
        slot.ready = filled;
        slot.handed_over = true;
        write_ready_parts(lock);
        slot.free.wait(lock, [&] { return cancelled_ || !slot.handed_over; });
        if (cancelled_) {
            throw Stopped{};
        }
    }

    // Every thread stops at its next wait, or once its part is converted.
    void cancel() {
        const std::lock_guard lock(mutex_);
        cancel_under_lock();
    }

  private:
    Slot& slot_of(std::uint64_t part) { return slots_[part % slots_.size()]; }
    bool stopped(std::uint64_t part) const { return cancelled_ || part > last_part_; }

    void cancel_under_lock() {
        cancelled_ = true;
        for (Slot& slot : slots_) {
            slot.free.notify_all();
        }
    }

    void convert_into(std::uint64_t part, Slot& slot) {
        PartEnd end = PartEnd::more;
        std::exception_ptr failure;
        std::uint64_t read_to = 0;
        SlotSink sink(*this, slot, part_output_);
        StdoutPrinter printer(sink, false);
        try {
            end = convert_part(part, printer, read_to);
        } catch (const Stopped&) {
            throw;
        } catch (const EndingSignal&) {
            throw;
        } catch (...) {
            // The lines before the failure are in the buffer, and go out before it.
            failure = std::current_exception();
        }
        const std::size_t filled = sink.filled();
        const std::size_t column = printer.column();

        std::unique_lock lock(mutex_);
        slot.ready = filled;
        slot.column = column;
        slot.read_to = read_to;
        slot.end = end;
        slot.failure = failure;
        slot.done = true;
        if ((end != PartEnd::more || failure) && part < last_part_) {
            // No part after this one counts.
            last_part_ = part;
            for (Slot& other : slots_) {
                other.free.notify_all();
            }
        }
        write_ready_parts(lock);
    }

    // Unless another thread is at it, writes out the parts whose turn has come, as long as they
    // are ready, with the lock let go while each is written.
    void write_ready_parts(std::unique_lock<std::mutex>& lock) {
        if (writing_) {
            return;
        }
        writing_ = true;
        writer_ = pthread_self();
        for (;;) {
            Slot& slot = slot_of(turn_);
            // After an ending signal nothing more goes out: the run is about to end.
            if (cancelled_ || slot.part != turn_ || !(slot.handed_over || slot.done) ||
                ending_signal_received() != 0) {
                break;
            }
            const std::string_view bytes(slot.buffer.get(), slot.ready);
            const bool done = slot.done;
            const std::size_t column = done ? slot.column : 0;
            lock.unlock();
            try {
                if (!bytes.empty()) {
                    const EndingSignalsMasked let_through(SIG_UNBLOCK);
                    out_.write_lines(bytes, column);
                }
            } catch (const EndingSignal&) {
                lock.lock();
                writing_ = false;
                throw;
            } catch (...) {
                lock.lock();
                writing_ = false;
                finish(RunEnd::input_ended, std::current_exception(), slot.read_to);
                throw Stopped{};
            }
            lock.lock();
            if (!done) {
                slot.handed_over = false;
                slot.free.notify_all();
                continue;
            }
            if (slot.failure || slot.end != PartEnd::more) {
                finish(slot.end == PartEnd::run_ended ? RunEnd::empty_line : RunEnd::input_ended,
                       slot.failure, slot.read_to);
                break;
            }
            slot.part = turn_ + slots_.size();
            slot.done = false;
            slot.ready = 0;
            slot.free.notify_all();
            ++turn_;
        }
        writing_ = false;
    }

    // Under the lock: the run's outcome, for wait_for_end.
    void finish(RunEnd end, std::exception_ptr failure, std::uint64_t read_to) {
        if (!finished_) {
            finished_ = true;
            end_ = end;
            read_to_ = read_to;
            failure_ = std::move(failure);
        }
        cancel_under_lock();
        ended_.notify_one();
    }

    // The lines of the part, converted as the one thread converts them.
    PartEnd convert_part(std::uint64_t part, StdoutPrinter& printer, std::uint64_t& read_to) {
        std::uint64_t begin = start_;
        if (part > 0) {
            const Edge edge = edge_at(input_, start_ + part * shape_.part_size, shape_.edge_search);
            read_to = edge.offset;
            if (edge.kind == Edge::Kind::input_end) {
                return PartEnd::input_ended;
            }
            if (edge.kind == Edge::Kind::inside_line) {
                return PartEnd::more;  // converted with the part before
            }
            begin = edge.offset;
        }
        PartSource source(input_, begin, start_ + (part + 1) * shape_.part_size, shape_);
        LineReader reader(source, shape_.block_size);
        FilterLineCycle cycle(state_, options_, printer);
        InputLine line;
        for (;;) {
            const LineOutcome outcome = cycle.convert_next_line(reader, line);
            read_to = source.read_to();
            switch (outcome) {
                case LineOutcome::converted:
                    break;
                case LineOutcome::run_ended:
                    return PartEnd::run_ended;
                case LineOutcome::input_ended:
                    return source.met_input_end() ? PartEnd::input_ended : PartEnd::more;
            }
        }
    }

    PositionedSource& input_;
    const std::uint64_t start_;
    ProgramState& state_;  // only read
    const FilterOptions options_;
    StdoutPrinter& out_;  // written only by the thread that is writing
    const ParallelShape shape_;
    const std::size_t part_output_;
    std::atomic<std::uint64_t> next_part_ = 0;

    std::mutex mutex_;
    // Under the lock:
    std::vector<Slot> slots_;
    std::uint64_t turn_ = 0;  // the part whose output goes out next
    bool writing_ = false;    // a thread writes out parts
    pthread_t writer_{};      // which one, while writing_
    // The first part known to end the run or the input (or to fail): none after it counts.
    std::uint64_t last_part_ = std::numeric_limits<std::uint64_t>::max();
    bool cancelled_ = false;
    std::condition_variable ended_;
    bool finished_ = false;
    RunEnd end_ = RunEnd::input_ended;
    std::uint64_t read_to_ = 0;
    std::exception_ptr failure_;
};

void SlotSink::hand_over() {
    run_.hand_over(slot_, filled());
    room_ = slot_.buffer.get();
}

// The threads of a run, stopped and joined however the run ends.
class RunThreads {
  public:
    explicit RunThreads(ParallelRun& run) : run_(run) {}
    ~RunThreads() {
        run_.cancel();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }
    RunThreads(const RunThreads&) = delete;
    RunThreads& operator=(const RunThreads&) = delete;

    // As many as the system gives, up to count.
    std::size_t start(std::size_t count) {
        const EndingSignalsMasked held_back(SIG_BLOCK);
        try {
            while (threads_.size() < count) {
                threads_.emplace_back([this] { run_.work(); });
            }
        } catch (const std::system_error&) {
        }
        return threads_.size();
    }

  private:
    ParallelRun& run_;
    std::vector<std::thread> threads_;
};

}  // namespace

std::optional<RunEnd> convert_in_parallel(PositionedSource& input, std::uint64_t start,
                                          ProgramState& state, const FilterOptions& options,
                                          StdoutPrinter& out, const ParallelShape& shape,
                                          std::uint64_t* read_to) {
    ParallelRun run(input, start, state, options, out, shape);
    RunEnd end;
    {
        RunThreads threads(run);
        if (threads.start(shape.threads) == 0) {
            return std::nullopt;
        }
        end = run.wait_for_end();
    }
    if (read_to != nullptr) {
        *read_to = run.read_to();
    }
    return end;
}

}  // namespace ormalith
