// Preloaded into the program by the tests: every request of 64 KiB or more fails, as when the
// memory is exhausted, while the small ones of the start-up still succeed.
#include <cerrno>
#include <cstddef>

extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) {
    constexpr std::size_t refused_from = 64 * 1024;
    if (size >= refused_from) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}
