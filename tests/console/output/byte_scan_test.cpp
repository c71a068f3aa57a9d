// The word-at-a-time searches against a byte-by-byte reading: every byte they look for at
// every place of texts up to five 16-byte blocks long, among bytes that differ from those by a
// single bit (where a faulty mask would go wrong), at every misalignment of the start.

#include "console/output/byte_scan.hpp"

#if defined(ORMALITH_PORTABLE_BYTE_SCAN) && defined(ORMALITH_BYTE_SCAN_SSE2)
#error "the portable build must not take the 16-byte searches"
#endif

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Search {
    const char* name;
    std::function<std::size_t(const char*, std::size_t)> fast;
    std::function<bool(unsigned char)> stops_at;
};

std::vector<Search> searches() {
    return {
        {"ascii_prefix_length", ormalith::ascii_prefix_length,
         [](unsigned char b) { return b >= 0x80; }},
        {"plain_line_prefix_length", ormalith::plain_line_prefix_length,
         [](unsigned char b) { return b >= 0x80 || b == '\r' || b == '\n' || b == '\t'; }},
        {"find_any_byte(',')", ormalith::find_any_byte<','>,
         [](unsigned char b) { return b == ','; }},
        {"find_any_byte('-', '/')", ormalith::find_any_byte<'-', '/'>,
         [](unsigned char b) { return b == '-' || b == '/'; }},
        // Bytes past the end are read and must count for nothing: line ends stand there.
        {"plain_line_prefix_length_padded",
         [](const char* text, std::size_t size) {
             std::string padded(text, size);
             padded += std::string(64, '\n');
             return ormalith::plain_line_prefix_length_padded(padded.data(), size);
         },
         [](unsigned char b) { return b >= 0x80 || b == '\r' || b == '\n' || b == '\t'; }},
        {"byte_marks_padded('-', '/')",
         [](const char* text, std::size_t size) -> std::size_t {
             std::string padded(text, size);
             padded += std::string(64, '-');
             const std::uint64_t marks = ormalith::byte_marks_padded<'-', '/'>(padded.data(), size);
             if (marks != 0) {
                 return static_cast<std::size_t>(__builtin_ctzll(marks));
             }
             // Only the first 64 bytes are marked; the rest are searched the plain way.
             return size <= 64 ? size
                               : 64 + ormalith::find_any_byte<'-', '/'>(text + 64, size - 64);
         },
         [](unsigned char b) { return b == '-' || b == '/'; }},
        // The portable search, which the machines without SSE2 use for every length.
        {"find_first_in_words(CR, LF, tab, high bytes)",
         ormalith::byte_scan_detail::find_first_in_words<true, '\r', '\n', '\t'>,
         [](unsigned char b) { return b >= 0x80 || b == '\r' || b == '\n' || b == '\t'; }},
        {"find_first_in_words('-', '/')",
         ormalith::byte_scan_detail::find_first_in_words<false, '-', '/'>,
         [](unsigned char b) { return b == '-' || b == '/'; }},
    };
}

std::size_t by_bytes(const Search& search, const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && !search.stops_at(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    return i;
}

// Bytes one bit away from CR (0x0D), LF (0x0A), tab (0x09), ',' (0x2C), '-' (0x2D) and
// '/' (0x2F), and the ends of ASCII.
const std::string near_misses =
    std::string("\x0C\x0F\x0B\x08\x01\x7F\x00\x19\x29\x2E\x2B\x3C\x6D", 13);
const std::string sought = "\r\n\t\x80\xC3\xFF\x8D\x89,-/";

TEST(ByteScan, FindsEverySoughtByteAtEveryPlace) {
    // One buffer, with the texts placed at every offset from 0 to 15 within it.
    std::string buffer(80 + 16, 'x');
    for (const Search& search : searches()) {
        for (std::size_t size = 0; size <= 80; ++size) {
            for (std::size_t offset = 0; offset < 16; ++offset) {
                std::string text(size, ' ');
                for (std::size_t i = 0; i < size; ++i) {
                    text[i] = near_misses[(i + offset) % near_misses.size()];
                }
                for (std::size_t place = 0; place <= size; ++place) {
                    for (char b : sought) {
                        std::string marked = text;
                        if (place < size) {
                            marked[place] = b;
                        }
                        buffer.replace(offset, size, marked);
                        ASSERT_EQ(search.fast(buffer.data() + offset, size),
                                  by_bytes(search, marked))
                            << search.name << ": size " << size << " offset " << offset << " place "
                            << place << " byte " << int(static_cast<unsigned char>(b));
                    }
                }
            }
        }
    }
}

TEST(ByteScan, StopsAtTheFirstOfSeveralSoughtBytes) {
    for (std::size_t first = 0; first < 24; ++first) {
        for (std::size_t second = first + 1; second < 24; ++second) {
            std::string text(24, 'a');
            text[first] = '\n';
            text[second] = '\r';
            EXPECT_EQ(ormalith::plain_line_prefix_length(text.data(), text.size()), first);
            text[first] = '\xE2';
            text[second] = '\x82';
            EXPECT_EQ(ormalith::ascii_prefix_length(text.data(), text.size()), first);
            text[first] = '/';
            text[second] = '-';
            EXPECT_EQ((ormalith::find_any_byte<'-', '/'>(text.data(), text.size())), first);
        }
    }
}

}  // namespace
