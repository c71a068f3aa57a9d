#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include <ormalith/hebrew_numerals.hpp>

#include "datetext/without_hebrew_marks.hpp"

namespace ormalith {
namespace {

TEST(HebrewNumeral, WritesTheLettersFromTheLargestWithTheirMarks) {
    struct Case {
        std::int32_t n;
        const char* text;
    };
    const Case cases[] = {
        {1, "א׳"},
        {9, "ט׳"},
        {10, "י׳"},
        {11, "י״א"},
        {14, "י״ד"},
        {15, "ט״ו"},
        {16, "ט״ז"},
        {17, "י״ז"},
        {19, "י״ט"},
        {20, "כ׳"},
        {21, "כ״א"},
        {30, "ל׳"},
        {99, "צ״ט"},
        {100, "ק׳"},
        {101, "ק״א"},
        {110, "ק״י"},
        {115, "קט״ו"},
        {116, "קט״ז"},
        {199, "קצ״ט"},
        {270, "ר״ע"},
        {298, "רצ״ח"},
        {300, "ש׳"},
        {400, "ת׳"},
        {415, "תט״ו"},
        {500, "ת״ק"},
        {744, "תשמ״ד"},
        {800, "ת״ת"},
        {900, "תת״ק"},
        {916, "תתקט״ז"},
        {999, "תתקצ״ט"},
        {1000, "א׳"},
        {5000, "ה׳"},
        {5001, "ה׳א׳"},
        {5015, "ה׳ט״ו"},
        {5787, "ה׳תשפ״ז"},
        {13760, "יג׳תש״ס"},
        {999999, "תתקצט׳תתקצ״ט"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hebrew_numeral(c.n), c.text) << c.n;
    }
    for (const std::int32_t outside : {0, -1, 1000000, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(hebrew_numeral(outside), "") << outside;
    }
}

TEST(HebrewNumeral, YearsByTheirLastThreeDigitsOrWhole) {
    struct Case {
        std::int32_t year;
        const char* without_thousands;
        const char* with_thousands;
    };
    const Case cases[] = {
        {5787, "תשפ״ז", "ה׳תשפ״ז"},
        {5785, "תשפ״ה", "ה׳תשפ״ה"},
        {5744, "תשמ״ד", "ה׳תשמ״ד"},
        {5001, "א׳", "ה׳א׳"},
        {5015, "ט״ו", "ה׳ט״ו"},
        {5000, "ה׳", "ה׳"},
        {6000, "ו׳", "ו׳"},
        {3761, "תשס״א", "ג׳תשס״א"},
        {13760, "תש״ס", "יג׳תש״ס"},
        {999, "תתקצ״ט", "תתקצ״ט"},
        {1, "א׳", "א׳"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hebrew_year_text(c.year), c.without_thousands) << c.year;
        EXPECT_EQ(hebrew_year_text(c.year, HebrewYearForm::with_thousands), c.with_thousands)
            << c.year;
    }
    EXPECT_EQ(hebrew_year_text(0), "");
    EXPECT_EQ(hebrew_year_text(1000001), "א׳");
    EXPECT_EQ(hebrew_year_text(1000001, HebrewYearForm::with_thousands), "");
}

TEST(HebrewNumeralValue, ReadsWithOrWithoutMarksAndRefusesWhatIsNoNumeral) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"תשפ״ז", 787},
        {"תשפז", 787},
        {"תשפ\"ז", 787},  // the ASCII double quote for the gershayim
        {"א׳", 1},
        {"א'", 1},
        {"א", 1},
        {"ט״ו", 15},
        {"טז", 16},
        {"תש״ף", 780},  // final letters count as their letters
        {"תש״ך", 720},
        {"ה׳תשפ״ז", 5787},
        {"ה'תשפ\"ז", 5787},
        {"התשפז", 5787},  // letters that rise again begin after the thousands
        {"ה׳תשפז", 5787},
        {"יג׳תש״ס", 13760},
        {"יגתשס", 13760},
        {"ה׳ט״ו", 5015},
        {"יג׳", 13000},
        {"ה׳", 5},
        {"תתקצט׳תתקצ״ט", 999999},
        {"יה", std::nullopt},  // 15 is written ט״ו
        {"יו", std::nullopt},
        {"דמש", std::nullopt},  // not from the largest
        {"תתת", std::nullopt},  // 1200 is no numeral below 1000
        {"אא", std::nullopt},
        {"תש״פז", std::nullopt},  // gershayim not before the last letter
        {"תשפז״", std::nullopt},
        {"א״", std::nullopt},
        {"כג׳", 23000},  // a geresh after several letters: thousands
        {"ת״ש״פ", std::nullopt},
        {"ה״תשפז", std::nullopt},
        {"׳", std::nullopt},
        {"", std::nullopt},
        {"5787", std::nullopt},
        {"תשפ ז", std::nullopt},
        {"\xD7", std::nullopt},      // a cut letter
        {"\xD7\xB0", std::nullopt},  // a Yiddish ligature, no letter
        {"\xD7\x8F", std::nullopt},
        {"ה׳ה׳ה׳ה׳ה׳ה׳ה׳ה׳ה׳", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hebrew_numeral_value(c.text), c.value) << c.text;
    }
}

// Every number that has a numeral reads back from it, and below 1000 without its marks too;
// but thousands of one letter and nothing after them (5000 ה׳, 10000 י׳) are written as that
// letter's own numeral is, and read as it.
TEST(HebrewNumeralValue, EveryNumeralReadsBack) {
    for (std::int32_t n = 1; n <= 999999; ++n) {
        const std::string text = hebrew_numeral(n);
        const bool lone_thousands_letter = n % 1000 == 0 && text.size() == std::size("א׳") - 1;
        ASSERT_EQ(hebrew_numeral_value(text), lone_thousands_letter ? n / 1000 : n) << text;
        if (n < 1000) {
            ASSERT_EQ(hebrew_numeral_value(testing::without_hebrew_marks(text)), n) << text;
        }
    }
}

// Without its geresh, the thousands of a numeral are told only by letters that rise after them.
TEST(HebrewNumeralValue, ThousandsWithoutTheirGereshEndWhereTheLettersRise) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {"התשפז", 5787},      {"הטו", 5015},        {"הי", 5010},   {"יגתשס", 13760},
        {"הה", std::nullopt}, {"הא", std::nullopt}, {"טו", 15},  // 9006 needs its geresh: ט׳ו׳
        {"אא", std::nullopt}, {"יה", std::nullopt}, {"ט׳ו׳", 9006},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hebrew_numeral_value(c.text), c.value) << c.text;
    }
}

// A year without its thousands is one of 5001 to 5999, so a multiple of 1000 reads back as the
// year of its thousands' letter: 5000 (ה׳) as 5005.
TEST(HebrewYearFromText, YearsWithoutThousandsAreOfTheSixthMillennium) {
    for (std::int32_t year = 5001; year <= 5999; ++year) {
        const std::string text = hebrew_year_text(year);
        ASSERT_EQ(hebrew_year_from_text(text), year) << text;
        ASSERT_EQ(hebrew_year_from_text(testing::without_hebrew_marks(text)), year) << text;
    }
    // With the thousands, a year reads back unless it has no thousands or nothing else.
    struct Case {
        std::int32_t year, read;
    };
    for (const Case c : {Case{3761, 3761}, Case{5787, 5787}, Case{9999, 9999}, Case{13760, 13760},
                         Case{999999, 999999}, Case{5000, 5005}, Case{6000, 5006}, Case{1, 5001},
                         Case{999, 5999}}) {
        EXPECT_EQ(hebrew_year_from_text(hebrew_year_text(c.year, HebrewYearForm::with_thousands)),
                  c.read)
            << c.year;
    }
    EXPECT_EQ(hebrew_year_from_text("ה׳"), 5005);
    EXPECT_EQ(hebrew_year_from_text("ד׳תשפ״ז"), 4787);
    EXPECT_EQ(hebrew_year_from_text("יה"), std::nullopt);
}

}  // namespace
}  // namespace ormalith
