#pragma once

#include "terminal/display.h"

#include <span>
#include <string_view>

namespace zovar {

/// One whole run of the game, from the configuration file to the score list. Returns the exit status.
/// The arguments are those after the program's name.
int run_game(display& screen, std::span<const std::string_view> arguments);

} // namespace zovar
