#pragma once

namespace ormalith {

struct Platform;

// Prints the help screen: what the program does and its commands. Returns the exit status.
int show_help_screen(Platform& platform);

}  // namespace ormalith
