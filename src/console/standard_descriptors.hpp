#pragma once

namespace ormalith {

// Gives each closed standard descriptor (0, 1, 2) to /dev/null, opened the way the descriptor
// is never used: 0 for writing, 1 and 2 for reading. No file the program opens later (the
// log, the terminal of the typed filter's echo) can then take the place of standard input or
// output, and any use of the closed descriptor still fails with its error.
void fill_closed_standard_descriptors();

}  // namespace ormalith
