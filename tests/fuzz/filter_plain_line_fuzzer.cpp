// The filter on any input, twice: every line the general way, and with plain lines converted
// in one pass. Both must write the same bytes and end the same way. The first byte of the
// input chooses the command tail, whether standard output is a terminal, and how the input's
// blocks are cut, and whether the output goes to a file.
#include <cstdint>
#include <string>

#include "frontend/filter/filter_differential.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ormalith::filter_differential;
    if (size == 0) {
        return 0;
    }
    static const char* const tails[] = {"/G", "/GXP", "/J", "/H", "/HXP", "/GS", "/JXP", "/HS"};
    const std::uint8_t shape_byte = data[0];
    RunShape shape;
    shape.tail = tails[shape_byte & 7];
    shape.terminal = (shape_byte & 8) != 0;
    shape.chunk = (shape_byte & 16) != 0 ? 1 + shape_byte / 32 : static_cast<std::size_t>(-1);
    shape.block = (shape_byte & 32) != 0 ? 4 + shape_byte / 64 * 7 : 1 << 16;
    const std::string input(ormalith::fuzzing::as_text(data + 1, size - 1));
    const std::string general = filter_output(input, shape, false);
    // Output to a file through a short buffer, where plain lines are built in place, for half
    // of the inputs.
    if ((shape_byte & 64) != 0) {
        shape.file_buffer = 130 + shape_byte % 64;
    }
    ORMALITH_FUZZ_CHECK(filter_output(input, shape, true) == general);
    return 0;
}
