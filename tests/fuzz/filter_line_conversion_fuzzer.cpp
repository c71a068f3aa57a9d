// The filter on any input: the program's way, each line converted in one pass, through every
// kernel this processor runs, and line by line through the reference, every step as the
// filter's rules say it. All must write the same bytes and end the same way. The first byte of
// the input chooses the command tail, whether standard output is a terminal, how the input's
// blocks are cut, and whether the output goes to a file.
#include <cstdint>
#include <string>

#include "frontend/filter/filter_differential.hpp"
#include "frontend/filter/kernels/line_kernel.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ormalith::filter_differential;
    if (size == 0) {
        return 0;
    }
    static const char* const tails[] = {"/G", "/GXP", "/J", "/H", "/HXP", "/GS", "/JSP", "/HS"};
    const std::uint8_t shape_byte = data[0];
    RunShape shape;
    shape.tail = tails[shape_byte & 7];
    shape.terminal = (shape_byte & 8) != 0;
    shape.chunk = (shape_byte & 16) != 0 ? 1 + shape_byte / 32 : static_cast<std::size_t>(-1);
    shape.block = (shape_byte & 32) != 0 ? 4 + shape_byte / 64 * 7 : 1 << 16;
    const std::string input(ormalith::fuzzing::as_text(data + 1, size - 1));
    const std::string expected = filter_output(input, shape, Way::reference);
    // Output to a file for half of the inputs: through a buffer with room for a line's output,
    // where it is built in place, or through one too short for it.
    if ((shape_byte & 64) != 0) {
        shape.file_buffer =
            (shape_byte & 128) != 0 ? ormalith::LineConversion::output_room : 130 + shape_byte % 64;
    }
    for (const ormalith::LineKernel* kernel : ormalith::line_kernels_here()) {
        shape.kernel = kernel;
        ORMALITH_FUZZ_CHECK(filter_output(input, shape, Way::program) == expected);
    }
    return 0;
}
