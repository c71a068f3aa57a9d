/*
 * Lists the kernels this processor can run, once on first use, and gives the front one as the
 * choice.
 */
#include "frontend/filter/kernels/line_kernel.hpp"

#include <array>

namespace ormalith {

namespace {

struct KernelsHere {
    // Room for AVX2, SSE2 and portable; a further kernel needs a larger array.
    std::array<const LineKernel*, 3> kernels{};
    std::size_t count = 0;

    void add(const LineKernel& kernel) { kernels[count++] = &kernel; }
};

KernelsHere find_kernels_here() {
    KernelsHere here;
#ifdef ORMALITH_AVX2_LINE_KERNEL
    if (__builtin_cpu_supports("avx2")) {
        here.add(avx2_line_kernel);
    }
#endif
#ifdef ORMALITH_SSE2_LINE_KERNEL
    here.add(sse2_line_kernel);
#endif
    // Added unconditionally, so front() always has an element.
    here.add(portable_line_kernel);
    return here;
}

}  // namespace

std::span<const LineKernel* const> line_kernels_here() {
    static const KernelsHere here = find_kernels_here();
    return {here.kernels.data(), here.count};
}

const LineKernel& chosen_line_kernel() {
    return *line_kernels_here().front();
}

}  // namespace ormalith
