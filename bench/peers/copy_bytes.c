/* The floor under every filter: copies standard input to standard output through the same
 * buffers as the filters (blocks of 1 MiB read, copied with memcpy into one output buffer of
 * 1 MiB, written), and looks at nothing. What a filter takes beyond this is its work on the
 * lines: finding them, their dates and fields, and writing the converted dates. */

#include <stdio.h>
#include <string.h>
#include <unistd.h>

enum { block_size = 1 << 20 };

static char input[block_size];
static char output[block_size];

int main(void) {
    for (;;) {
        const ssize_t got = read(0, input, sizeof input);
        if (got < 0) {
            perror("copy_bytes: read");
            return 1;
        }
        if (got == 0) {
            return 0;
        }
        memcpy(output, input, (size_t)got);
        for (ssize_t done = 0; done < got;) {
            const ssize_t n = write(1, output + done, (size_t)(got - done));
            if (n <= 0) {
                perror("copy_bytes: write");
                return 1;
            }
            done += n;
        }
    }
}
