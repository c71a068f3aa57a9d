#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "frontend/filter/line_conversion.hpp"

namespace ormalith {

struct ProgramState;
class PositionedSource;
class StdoutPrinter;

// How the filter converts an input that can be read at known offsets on several threads: the
// input is cut into parts of about part_size bytes, each moved to a line end; the threads take
// the parts in order and convert each into a slot's output buffer (two slots for each thread),
// and the parts go out in their order, written by whichever thread finishes the part whose
// turn it is. Tests choose every figure; the program takes the defaults.
struct ParallelShape {
    std::size_t threads = 2;
    std::size_t part_size = std::size_t{1} << 19;
    // A slot's output buffer: a part whose output outgrows it hands it over when full, to be
    // written in its turn, and goes on in it once it is.
    std::size_t part_output = std::size_t{1} << 20;
    std::size_t block_size = std::size_t{1} << 16;  // each part's line reader reads so much
    // A part's edge is moved to the first line end within this many bytes of it; where there
    // is none (a line longer than that), the part goes on to the next edge.
    std::size_t edge_search = std::size_t{1} << 16;
};

// The processors this process may run on (taskset -c 0 means one).
std::size_t processors_to_run_on();

// The shape for an input of `bytes_left` bytes from the current offset on `processors`
// processors, or threads 0 where the input is too small to gain from more than one.
ParallelShape parallel_shape_for(std::uint64_t bytes_left, std::size_t processors);

// Converts the input from offset `start` on: the output is byte for byte what the filter's
// one thread writes for the same bytes (FilterLineCycle::convert_next_line), written to out in
// large blocks of whole lines, up to and with the line that ends the run, or to the end of the
// input. A failure to read or convert is raised after the output of every line before it is
// written; a failed write, or an ending signal (EndingSignal) while out waits, stops the run
// at once. The threads are gone when it returns or raises. Nothing, having read and written
// nothing, where the system would start no thread. With read_to, where the reading stopped: the
// end of the input, or a little past the line that ended the run, as the one thread's reading.
std::optional<RunEnd> convert_in_parallel(PositionedSource& input, std::uint64_t start,
                                          ProgramState& state, const FilterOptions& options,
                                          StdoutPrinter& out, const ParallelShape& shape,
                                          std::uint64_t* read_to = nullptr);

}  // namespace ormalith
