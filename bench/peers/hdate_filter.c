/* The filter's job done in C with libhdate, as a peer for the benchmarks: for each line of
 * standard input, find the first date mm-dd-yyyy, and write the line, then (when a date was
 * found) two blanks and the Hebrew date mm-dd-yyyy, then CR LF, as Ormalith does, and one more
 * CR LF at the end of the input. Hebrew months are written in Ormalith's numbering (Nisan 1 ...
 * Adar-II 13). Input in 1 MiB blocks, output through one 1 MiB buffer; nothing is allocated
 * per line. libhdate is exact only up to Gregorian 4359. */

#include <hdate.h>
#include <stdio.h>
#include <string.h>

static int digit(char c) {
    return c >= '0' && c <= '9';
}

static int number(const char* text, int length) {
    int value = 0;
    for (int i = 0; i < length; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

/* Position of the first mm-dd-yyyy in the line, or -1. */
static long find_date(const char* line, long length) {
    for (long i = 0; i + 10 <= length; ++i) {
        const char* p = line + i;
        if (p[2] == '-' && p[5] == '-' && digit(p[0]) && digit(p[1]) && digit(p[3]) &&
            digit(p[4]) && digit(p[6]) && digit(p[7]) && digit(p[8]) && digit(p[9])) {
            return i;
        }
    }
    return -1;
}

static void put_two(char* out, int value) {
    out[0] = (char)('0' + value / 10 % 10);
    out[1] = (char)('0' + value % 10);
}

static void convert_line(const char* line, long length) {
    fwrite(line, 1, (size_t)length, stdout);
    const long at = find_date(line, length);
    if (at >= 0) {
        const int month = number(line + at, 2);
        const int day = number(line + at + 3, 2);
        const int year = number(line + at + 6, 4);
        if (month >= 1 && month <= 12 && day >= 1 && day <= 31) {
            hdate_struct h;
            hdate_set_gdate(&h, day, month, year);
            /* libhdate: Tishri 1 ... Elul 12, Adar-I 13, Adar-II 14. */
            int hebrew_month = h.hd_mon <= 6    ? h.hd_mon + 6
                               : h.hd_mon <= 12 ? h.hd_mon - 6
                                                : h.hd_mon - 1;
            char text[12] = "  00-00-0000";
            put_two(text + 2, hebrew_month);
            put_two(text + 5, h.hd_day);
            put_two(text + 8, h.hd_year / 100);
            put_two(text + 10, h.hd_year % 100);
            fwrite(text, 1, sizeof text, stdout);
        }
    }
    fwrite("\r\n", 1, 2, stdout);
}

int main(void) {
    static char output[1 << 20];
    static char input[1 << 20];
    setvbuf(stdout, output, _IOFBF, sizeof output);
    size_t kept = 0;
    for (;;) {
        const size_t got = fread(input + kept, 1, sizeof input - kept, stdin);
        const size_t filled = kept + got;
        size_t start = 0;
        for (size_t i = 0; i < filled; ++i) {
            if (input[i] == '\n') {
                size_t end = i;
                if (end > start && input[end - 1] == '\r') {
                    --end;
                }
                convert_line(input + start, (long)(end - start));
                start = i + 1;
            }
        }
        kept = filled - start;
        if (got == 0) {
            if (kept > 0) {
                convert_line(input + start, (long)kept);
            }
            break;
        }
        if (kept == sizeof input) { /* a line longer than the buffer: convert what is there */
            convert_line(input, (long)kept);
            kept = 0;
        } else {
            memmove(input, input + start, kept);
        }
    }
    /* The end of the input ends Ormalith's run with a line end. */
    fwrite("\r\n", 1, 2, stdout);
    return fflush(stdout) == 0 ? 0 : 1;
}
