/*
 * Plays the game in an SDL window, passing on the arguments after the program's name.
 */
#include "shell/startup.h"
#include "shell/window/sdl_display.h"

#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    zovar::sdl_display window;
    return zovar::run_game(window, arguments);
}
