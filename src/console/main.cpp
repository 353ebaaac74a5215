/*
 * Runs the game on a curses terminal, passing on the arguments after the program name.
 */
#include "console/curses_display.h"
#include "shell/startup.h"

#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    zovar::curses_display terminal;
    return zovar::run_game(terminal, arguments);
}
