// The filter on several threads against its one thread: the same bytes and the same end for
// inputs cut into parts at every place (inside a CR LF, inside a UTF-8 character, before and
// after the empty line that ends the run, inside a long line), with every thread count and
// part size a test chooses; for random inputs; for an input that grows or is cut short while it
// is read, or fails to be read; for an output that fails. And which inputs take the threads.

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <ormalith/runtime_failure.hpp>

#include "frontend/filter/filter_differential.hpp"

namespace ormalith {
namespace {

using filter_differential::filter_output;
using filter_differential::parallel_output;
using filter_differential::RunShape;
using filter_differential::Way;

std::string one_thread(const std::string& input, std::string_view tail) {
    return filter_output(input, RunShape{tail}, Way::program);
}

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

ParallelShape shape_of(std::size_t threads, std::size_t part_size, std::size_t edge_search) {
    ParallelShape shape;
    shape.threads = threads;
    shape.part_size = part_size;
    shape.edge_search = edge_search;
    shape.block_size = 16 + part_size % 50;
    return shape;
}

struct CutCase {
    const char* what;
    std::string input;
};

void PrintTo(const CutCase& c, std::ostream* out) {
    *out << c.what;
}

// Short inputs whose every byte is tried as the place where parts meet.
std::vector<CutCase> cut_cases() {
    return {
        {"line ends of every kind", "03-15-1990\r\n12-25-1995\n07/01/5751\r1-1-1\r\n\r\nafter\n"},
        {"CR LF after CR LF", "a 03-15-1990\r\n\r\nnot converted 03-15-1990\r\n"},
        {"CR then LF lines", "x\r\ny\n\rz 03-15-1990\n"},
        {"the run ends with a line of blanks", "one 03-15-1990\n   \nnot 03-15-1990\n"},
        {"the run ends with empty quotes", "one 03-15-1990\n\"\"\nnot 03-15-1990\n"},
        {"the run ends at the first line", "\nnot converted 03-15-1990\n"},
        {"no line end at the end", "03-15-1990\n12-25-1995"},
        {"a CR at the very end", "03-15-1990\n12-25-1995\r"},
        {"UTF-8 at the edges",
         "Zoë 03-15-1990\n\xF0\x9F\x98\x80\xC3\xA9\n\xE2\x82\xAC 12-25-1995\n\xC3\n\xE2\x82"},
        {"tabs", "\tBorn\t03-15-1990\n\t\t12-25-1995\tx\n"},
        {"a line longer than 255 characters", std::string(300, 'w') + " 03-15-1990\nnext 1-1-1\n"},
        {"the blank rest of a long line", std::string(255, 'a') + "   \nnext 03-15-1990\n"},
        {"a long line cut in UTF-8", std::string(254, 'a') + "\xC3\xA9\xC3\xBC" + "03-15-1990\n"},
        {"past 80 columns", std::string(70, 'x') + " 03-15-1990\n" + std::string(85, 'y') + "\n"},
        {"refused lines", "03-15-1990, Boston\n\"03-15-1990, Boston\"\n\"a\" b\nok 1-1-1\n"},
        {"a long line of dates", repeated("03/15/1990 ", 40) + "\nend 12-25-1995\n"},
    };
}

class ParallelCuts : public ::testing::TestWithParam<CutCase> {};

// Every part size from one byte to the whole input, so that parts meet at every byte, with
// thread counts and forms taken in turn; and a short edge search, so that edges also fall
// inside lines that it cannot see the end of.
TEST_P(ParallelCuts, EveryPartSizeWritesWhatOneThreadWrites) {
    const std::string& input = GetParam().input;
    const char* const tails[] = {"/G", "/HS", "/JXP"};
    std::string expected[3];
    for (std::size_t t = 0; t < 3; ++t) {
        expected[t] = one_thread(input, tails[t]);
    }
    for (std::size_t part = 1; part <= input.size() + 1; ++part) {
        const std::size_t t = part % 3;
        const std::size_t threads = 1 + part % 5;
        for (std::size_t search : {1 + part % 7, std::size_t{1} << 16}) {
            ASSERT_EQ(parallel_output(input, tails[t], shape_of(threads, part, search)),
                      expected[t])
                << tails[t] << " part " << part << " threads " << threads << " search " << search;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, ParallelCuts, ::testing::ValuesIn(cut_cases()));

// Random inputs of the bytes that matter, a few of them with an output larger than a part's
// buffer, which then goes out in pieces.
TEST(ParallelRandom, RandomInputsWriteWhatOneThreadWrites) {
    const std::string alphabet = "0123456789--//  ,\"a\t\r\n\n\r\n\xC3\xA9\x80.";
    const char* const forms[] = {"/G", "/GS", "/GXP", "/J", "/JS", "/H", "/HS", "/HXP"};
    std::mt19937 random(20270102);
    for (int round = 0; round < 400; ++round) {
        std::string input;
        const bool large = round % 20 == 0;
        const int lines = large ? 2000 : 1 + static_cast<int>(random() % 40);
        for (int i = 0; i < lines; ++i) {
            const int dates = static_cast<int>(random() % 4);
            for (int k = 0; k < dates; ++k) {
                input += "w " + std::to_string(random() % 14) + (random() % 4 == 0 ? "/" : "-") +
                         std::to_string(random() % 32) + "-" + std::to_string(random() % 6000) +
                         " ";
            }
            const std::size_t length = random() % (random() % 8 == 0 ? 300 : 30);
            for (std::size_t k = 0; k < length; ++k) {
                const char c = alphabet[random() % alphabet.size()];
                // Line ends mostly where lines end, so that the run goes on.
                input += (c == '\r' || c == '\n') && random() % 8 != 0 ? 'b' : c;
            }
            input += random() % 3 == 0 ? "\r\n" : "\n";
        }
        const char* const tail = forms[random() % (sizeof forms / sizeof forms[0])];
        ParallelShape shape = shape_of(1 + random() % 6, 1 + random() % (large ? 40000 : 300),
                                       random() % 2 == 0 ? 1 + random() % 100 : 1 << 16);
        shape.part_output = 0;  // the smallest buffer there is
        ASSERT_EQ(parallel_output(input, tail, shape), one_thread(input, tail))
            << "round " << round << " tail " << tail << " threads " << shape.threads << " part "
            << shape.part_size << " search " << shape.edge_search;
    }
}

// The input from an offset, as for a standard input that a shell has read part of.
TEST(ParallelInput, StartsAtTheGivenOffset) {
    const std::string skipped = "first 03-15-1990\n";
    const std::string rest = "second 12-25-1995\r\nthird 07-04-1776\n";
    StringPositionedSource source(skipped + rest);
    EXPECT_EQ(parallel_output(source, "/G", shape_of(3, 5, 1 << 16), skipped.size()),
              one_thread(rest, "/G"));
}

// An input that changes while it is read: the threads see it as it is at each read.
class ChangingSource : public PositionedSource {
  public:
    ChangingSource(std::string text, std::size_t size_at_first, std::size_t size_later,
                   int reads_before_change)
        : text_(std::move(text)),
          first_(size_at_first),
          later_(size_later),
          reads_left_(reads_before_change) {}

    std::size_t read_at(char* buffer, std::size_t size, std::uint64_t offset) override {
        const std::size_t now = reads_left_.fetch_sub(1) > 0 ? first_ : later_;
        if (offset >= now) {
            return 0;
        }
        const std::size_t count = std::min<std::size_t>(size, now - offset);
        std::memcpy(buffer, text_.data() + offset, count);
        return count;
    }

  private:
    std::string text_;
    std::size_t first_;
    std::size_t later_;
    std::atomic<int> reads_left_;
};

// The output is the one thread's for the input's first bytes, up to where some read met its
// end: at least the bytes there were at the start for a file that grows, and no crash for a
// file cut short.
TEST(ParallelInput, AGrowingOrShrinkingInputGivesTheOutputOfItsFirstBytes) {
    std::string text;
    for (int i = 0; i < 60; ++i) {
        text += "line " + std::to_string(i) + " 03-" + std::to_string(1 + i % 28) + "-1990" +
                (i % 2 == 0 ? "\r\n" : "\n");
    }
    std::vector<std::string> outputs_of_prefixes;
    for (std::size_t size = 0; size <= text.size(); ++size) {
        outputs_of_prefixes.push_back(one_thread(text.substr(0, size), "/G"));
    }
    struct Change {
        std::size_t first, later;
    };
    for (const Change change : {Change{text.size() / 3, text.size()},
                                Change{text.size(), text.size() / 2}, Change{text.size(), 7}}) {
        for (int reads = 0; reads < 40; reads += 3) {
            for (std::size_t part : {std::size_t{5}, std::size_t{64}, std::size_t{300}}) {
                ChangingSource source(text, change.first, change.later, reads);
                const std::string output = parallel_output(source, "/G", shape_of(3, part, 64));
                const auto prefix =
                    std::find(outputs_of_prefixes.begin(), outputs_of_prefixes.end(), output);
                ASSERT_NE(prefix, outputs_of_prefixes.end())
                    << "sizes " << change.first << " then " << change.later << " after " << reads
                    << " reads, part " << part << ": " << output;
                if (change.later > change.first) {
                    EXPECT_GE(static_cast<std::size_t>(prefix - outputs_of_prefixes.begin()),
                              change.first);
                }
            }
        }
    }
}

// An input whose bytes from some offset on cannot be read.
class FailingSource : public PositionedSource {
  public:
    FailingSource(std::string text, std::size_t readable)
        : text_(std::move(text)), readable_(readable) {}

    std::size_t read_at(char* buffer, std::size_t size, std::uint64_t offset) override {
        if (offset + size > readable_) {
            throw RuntimeFailure(57, "read from standard input");
        }
        std::memcpy(buffer, text_.data() + offset,
                    std::min<std::size_t>(size, text_.size() - offset));
        return std::min<std::size_t>(size, text_.size() - offset);
    }

  private:
    std::string text_;
    std::size_t readable_;
};

// A failure to read is raised after the output of whole lines, a prefix of the one thread's.
TEST(ParallelFailure, AFailedReadComesAfterAPrefixOfWholeLines) {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "line 03-15-1990 " + std::to_string(i) + "\n";
    }
    const std::string whole = one_thread(text, "/G");
    for (std::size_t readable : {std::size_t{0}, std::size_t{100}, text.size() / 2}) {
        FailingSource source(text, readable);
        const std::string output = parallel_output(source, "/G", shape_of(4, 37, 64));
        ASSERT_TRUE(output.ends_with("[failure 57]")) << output;
        const std::string written = output.substr(0, output.size() - 12);
        EXPECT_TRUE(whole.starts_with(written)) << written;
        EXPECT_TRUE(written.empty() || written.ends_with("\r\n")) << written;
    }
}

// Standard output that takes a number of bytes and then fails, as a full disk does.
class FullSink : public ByteSink {
  public:
    explicit FullSink(std::size_t room) : room_left_(room) {}
    void write(std::string_view bytes) override {
        const std::size_t taken = std::min(bytes.size(), room_left_);
        text_.append(bytes.substr(0, taken));
        room_left_ -= taken;
        if (taken < bytes.size()) {
            throw RuntimeFailure(61, "write to standard output");
        }
    }
    void flush() override {}
    const std::string& text() const { return text_; }

  private:
    std::size_t room_left_;
    std::string text_;
};

TEST(ParallelFailure, AFailedWriteLeavesAPrefixAndIsRaised) {
    std::string text;
    for (int i = 0; i < 300; ++i) {
        text += "line 03-15-1990 " + std::to_string(i) + "\n";
    }
    const std::string whole = one_thread(text, "/G");
    for (std::size_t room : {std::size_t{0}, std::size_t{1000}, std::size_t{5001}}) {
        ProgramState state;
        const FilterOptions options = start_filter_options(state, "/G");
        FullSink sink(room);
        StdoutPrinter out(sink, false);
        StringPositionedSource source(text);
        try {
            convert_in_parallel(source, 0, state, options, out, shape_of(4, 200, 64));
            ADD_FAILURE() << "no failure with room for " << room;
        } catch (const RuntimeFailure& failure) {
            EXPECT_EQ(failure.number(), 61);
        }
        EXPECT_EQ(sink.text(), whole.substr(0, room));
    }
}

// Large regular files take the threads where there are processors for them; small ones, and a
// single processor, keep the one thread.
TEST(ParallelShapeFor, LargeInputsOnSeveralProcessorsTakeThreads) {
    struct Case {
        std::uint64_t bytes;
        std::size_t processors;
        std::size_t threads;
    };
    const std::uint64_t part = ParallelShape{}.part_size;
    for (const Case c :
         {Case{1 << 30, 1, 0}, Case{1 << 30, 2, 2}, Case{1 << 30, 15, 15}, Case{1 << 30, 256, 24},
          Case{8 * part, 4, 4}, Case{8 * part - 1, 4, 0}, Case{0, 4, 0}}) {
        EXPECT_EQ(parallel_shape_for(c.bytes, c.processors).threads, c.threads)
            << c.bytes << " bytes on " << c.processors << " processors";
    }
}

}  // namespace
}  // namespace ormalith
