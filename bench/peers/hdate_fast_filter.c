/* The filter's job done in C with libhdate, written for speed, as a peer for the benchmarks.
 *
 *   hdate_fast_filter g|gxp|gs|h|hxp|hs
 *
 * g: Gregorian dates to Hebrew (Nisan is month 1), h: Hebrew dates to Gregorian; xp puts the
 * numeric result in parentheses, s writes the long form (Cheshvan 6, 5972 or
 * September 20, 1990). For each line of standard input it writes the line (tabs as blanks up to
 * the next multiple of 8), then for every date found two blanks and the converted date, then
 * CR LF, and one more CR LF at the end of the input: the bytes Ormalith writes for the same
 * command on the benchmark corpora. It takes the same field (a leading double-quoted text, or
 * the line up to a comma, which gets "Redo from start"), finds the dates by the same scan (a
 * "-" or "/", the same two or three places on, the month the two characters before it, the
 * year up to the next blank), so that it converts short dates (4-6-1623) and several dates a
 * line too, and places every piece by the same 80-column rule, counting a UTF-8 sequence as
 * one column.
 *
 * What it leaves out, since no corpus has it: lines over 255 characters are not cut, the
 * validation checks the month and a day of at most 31 (30 for Hebrew dates) only, number
 * texts are digits and blanks only (no sign, point or exponent), and an empty field ends the
 * run as in Ormalith but a lone CR does not end a line. libhdate is exact from Gregorian 1600
 * to 2400 at least.
 *
 * Input in blocks of 1 MiB; output through one buffer of 1 MiB filled with memcpy and digits
 * written by hand; nothing is allocated per line. */

#include <hdate.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { block_size = 1 << 20, longest_line = 4096, line_width = 80 };

static char input[block_size];
static char output[block_size];
static size_t output_used;
static int column; /* of the output line, counted as Ormalith counts it */

static int hebrew_input, long_form, parentheses;

static const char* const gregorian_names[13] = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};
/* In libhdate's numbering: Tishri 1 ... Elul 12, Adar-I 13, Adar-II 14 (Adar 6 in a common
 * year). */
static const char* const hebrew_names[15] = {"",       "Tishri", "Cheshvan", "Kislev", "Tevet",
                                             "Shevat", "Adar",   "Nisan",    "Iyar",   "Sivan",
                                             "Tammuz", "Av",     "Elul",     "Adar-I", "Adar-II"};
static unsigned char name_lengths[2][15];
static const char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

static void flush_output(void) {
    size_t done = 0;
    while (done < output_used) {
        const ssize_t n = write(1, output + done, output_used - done);
        if (n <= 0) {
            perror("hdate_fast_filter: write");
            exit(1);
        }
        done += (size_t)n;
    }
    output_used = 0;
}

static void line_end(void) {
    output[output_used++] = '\r';
    output[output_used++] = '\n';
    column = 0;
}

/* One piece behind the line's text: on a new line when it does not fit in 80 columns. */
static void piece(const char* text, int length) {
    if (column != 0 && line_width - column < length) {
        line_end();
    }
    memcpy(output + output_used, text, (size_t)length);
    output_used += (size_t)length;
    column += length;
}

static char* put_two(char* out, int value) {
    memcpy(out, digit_pairs + 2 * value, 2);
    return out + 2;
}

static char* put_four(char* out, int value) {
    out = put_two(out, value / 100);
    return put_two(out, value % 100);
}

/* Digits without leading zeros, at least one. */
static char* put_number(char* out, int value) {
    if (value >= 1000) {
        return put_four(out, value);
    }
    if (value >= 100) {
        *out++ = (char)('0' + value / 100);
        return put_two(out, value % 100);
    }
    if (value >= 10) {
        return put_two(out, value);
    }
    *out++ = (char)('0' + value);
    return out;
}

static char* put_numeric(char* out, int month, int day, int year, char separator) {
    out = put_two(out, month);
    *out++ = separator;
    out = put_two(out, day);
    *out++ = separator;
    return put_four(out, year);
}

static char* put_name(char* out, int hebrew, int month) {
    const int length = name_lengths[hebrew][month];
    memcpy(out, hebrew ? hebrew_names[month] : gregorian_names[month], (size_t)length);
    return out + length;
}

/* The value of the digits of text[0..length), blanks skipped, up to the first other byte. */
static int number_of(const char* text, size_t length) {
    int value = 0;
    for (size_t i = 0; i < length; ++i) {
        const unsigned digit = (unsigned char)text[i] - '0';
        if (digit < 10) {
            value = value * 10 + (int)digit;
        } else if (text[i] != ' ') {
            break;
        }
    }
    return value;
}

static int is_hebrew_leap(int year) {
    return (7 * year + 1) % 19 < 7;
}

/* Two blanks and the date converted, or 12 blanks for one that is not valid. */
static void convert_date(int month, int day, int year, char separator) {
    static const char blanks[] = "            ";
    hdate_struct h;
    char text[32];
    char* end = text;
    if (hebrew_input) {
        if (month < 1 || month > 13 || (month == 13 && !is_hebrew_leap(year)) || day < 1 ||
            day > 30 || year < 3762) {
            piece(blanks, 12);
            return;
        }
        /* Nisan 1 ... Adar-II 13 into libhdate's numbering. */
        const int m = month >= 7 && month <= 11 ? month - 6
                      : month == 12             ? (is_hebrew_leap(year) ? 13 : 6)
                      : month == 13             ? 14
                                                : month + 6;
        hdate_set_hdate(&h, day, m, year);
        if (long_form) {
            end = put_name(text, 0, h.gd_mon);
            *end++ = ' ';
            end = put_number(end, h.gd_day);
            *end++ = ',';
            *end++ = ' ';
            end = put_four(end, h.gd_year);
        } else {
            end = put_numeric(text, h.gd_mon, h.gd_day, h.gd_year, separator);
        }
    } else {
        static const int month_length[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (month < 1 || month > 12 || day < 1 || day > month_length[month] || year < 1 ||
            (month == 2 && day == 29 && (year % 4 != 0 || (year % 100 == 0 && year % 400 != 0)))) {
            piece(blanks, 12);
            return;
        }
        hdate_set_gdate(&h, day, month, year);
        if (long_form) {
            end = put_name(text, 1, h.hd_mon);
            *end++ = ' ';
            end = put_number(end, h.hd_day);
            *end++ = ',';
            *end++ = ' ';
            end = put_number(end, h.hd_year);
        } else {
            const int m = h.hd_mon <= 6    ? h.hd_mon + 6
                          : h.hd_mon <= 12 ? h.hd_mon - 6
                                           : h.hd_mon - 1;
            end = put_numeric(text, m, h.hd_day, h.hd_year, separator);
        }
    }
    piece("  ", 2);
    if (parentheses) {
        piece("(", 1);
    }
    piece(text, (int)(end - text));
    if (parentheses) {
        piece(")", 1);
    }
}

/* Ormalith's columns: a UTF-8 sequence is one. */
static int columns_of(const char* text, size_t length) {
    int count = 0;
    for (size_t i = 0; i < length; ++i) {
        count += ((unsigned char)text[i] & 0xC0) != 0x80;
    }
    return count;
}

static int has_high_byte(const char* text, size_t length) {
    size_t i = 0;
    unsigned long long bits = 0;
    for (; i + 8 <= length; i += 8) {
        unsigned long long word;
        memcpy(&word, text + i, 8);
        bits |= word;
    }
    for (; i < length; ++i) {
        bits |= (unsigned char)text[i];
    }
    return (bits & 0x8080808080808080ull) != 0;
}

/* Converts one line (without its line end), or the rest of a longer one (continues). Returns
 * 0 when the field of a line is empty: the run ends. */
static int convert_line(const char* line, size_t length, int continues) {
    if (output_used + 16 * length + 2048 > sizeof output) {
        flush_output();
    }
    /* The text, tabs made blanks. */
    char* const text = output + output_used;
    size_t size = length;
    if (memchr(line, '\t', length) == NULL) {
        memcpy(text, line, length);
    } else {
        /* Tab stops count characters: a UTF-8 sequence is one. */
        size = 0;
        int characters = 0;
        for (size_t i = 0; i < length; ++i) {
            if (line[i] == '\t') {
                do {
                    text[size++] = ' ';
                } while (++characters % 8 != 0);
            } else {
                text[size++] = line[i];
                characters += ((unsigned char)line[i] & 0xC0) != 0x80;
            }
        }
    }
    output_used += size;
    column = has_high_byte(text, size) ? columns_of(text, size) : (int)size;

    /* The field: after leading blanks, a quoted text, or the text up to a comma. */
    size_t start = 0;
    while (start < size && text[start] == ' ') {
        ++start;
    }
    size_t end = size;
    int refused = 0;
    if (start < size && text[start] == '"') {
        ++start;
        const char* close = memchr(text + start, '"', size - start);
        if (close != NULL) {
            end = (size_t)(close - text);
            for (size_t i = end + 1; i < size; ++i) {
                refused |= text[i] != ' ';
            }
        }
    } else {
        refused = memchr(text + start, ',', size - start) != NULL;
        while (end > start && text[end - 1] == ' ') {
            --end;
        }
    }
    if (refused) {
        line_end();
        piece("Redo from start", 15);
        line_end();
        return 1;
    }
    if (start == end) {
        if (!continues) {
            return 0;
        }
        line_end();
        return 1;
    }

    /* The dates: the first "-" or "/" decides, the same one two or three places on. */
    const char* const field = text + start;
    const size_t n = end - start;
    size_t from = 0;
    while (from < n) {
        const char* const dash = memchr(field + from, '-', n - from);
        const char* const slash =
            memchr(field + from, '/', (size_t)((dash != NULL ? dash : field + n) - (field + from)));
        if (dash == NULL && slash == NULL) {
            break;
        }
        const size_t first = (size_t)((slash != NULL ? slash : dash) - field);
        const char separator = field[first];
        size_t second;
        if (first + 1 < n && field[first + 1] == separator) {
            break;
        } else if (first + 2 < n && field[first + 2] == separator) {
            second = first + 2;
        } else if (first + 3 < n && field[first + 3] == separator) {
            second = first + 3;
        } else {
            break;
        }
        const size_t date = first >= 2 ? first - 2 : 0;
        const char* const blank_at = memchr(field + second + 1, ' ', n - second - 1);
        const size_t blank = blank_at != NULL ? (size_t)(blank_at - field) : n;
        const int month = number_of(field + date, n - date < 2 ? n - date : 2);
        const int day = number_of(field + first + 1, n - first - 1 < 2 ? n - first - 1 : 2);
        const int year = number_of(field + second + 1, blank - second - 1);
        /* Pieces go behind the text: the field is read before they are written. */
        convert_date(month, day, year, separator);
        from = blank + 1;
    }
    if (column > line_width) {
        line_end();
    }
    line_end();
    return 1;
}

/* A line keeps at most 255 characters; the rest of a longer line continues as further lines.
 * (Cut here only in lines of ASCII without tabs, the only long lines of the corpora.) */
static int convert_input_line(const char* line, size_t length) {
    enum { longest = 255 };
    int continues = 0;
    if (length <= longest || memchr(line, '\t', length) != NULL || has_high_byte(line, length)) {
        return convert_line(line, length, 0);
    }
    while (length > longest) {
        if (!convert_line(line, longest, continues)) {
            return 0;
        }
        line += longest;
        length -= longest;
        continues = 1;
    }
    return convert_line(line, length, continues);
}

int main(int argc, char** argv) {
    const char* const job = argc == 2 ? argv[1] : "";
    if ((job[0] != 'g' && job[0] != 'h') ||
        (strcmp(job + 1, "") != 0 && strcmp(job + 1, "xp") != 0 && strcmp(job + 1, "s") != 0)) {
        fputs("usage: hdate_fast_filter g|gxp|gs|h|hxp|hs\n", stderr);
        return 2;
    }
    hebrew_input = job[0] == 'h';
    long_form = job[1] == 's';
    parentheses = job[1] == 'x';
    for (int i = 0; i < 15; ++i) {
        name_lengths[1][i] = (unsigned char)strlen(hebrew_names[i]);
        if (i < 13) {
            name_lengths[0][i] = (unsigned char)strlen(gregorian_names[i]);
        }
    }

    size_t kept = 0;
    for (;;) {
        const ssize_t got = read(0, input + kept, sizeof input - kept);
        if (got < 0) {
            perror("hdate_fast_filter: read");
            return 1;
        }
        const size_t filled = kept + (size_t)got;
        size_t start = 0;
        for (;;) {
            const char* const newline = memchr(input + start, '\n', filled - start);
            if (newline == NULL) {
                break;
            }
            size_t end = (size_t)(newline - input);
            const size_t next = end + 1;
            if (end > start && input[end - 1] == '\r') {
                --end;
            }
            if (end - start > longest_line) {
                fputs("hdate_fast_filter: a line too long for the peer\n", stderr);
                return 2;
            }
            if (!convert_input_line(input + start, end - start)) {
                flush_output();
                return 0;
            }
            start = next;
        }
        kept = filled - start;
        if (got == 0) {
            if (kept > 0 && !convert_input_line(input + start, kept)) {
                flush_output();
                return 0;
            }
            break;
        }
        if (kept > longest_line) {
            fputs("hdate_fast_filter: a line too long for the peer\n", stderr);
            return 2;
        }
        memmove(input, input + start, kept);
    }
    /* The end of the input ends the run with a line end. */
    line_end();
    flush_output();
    return 0;
}
