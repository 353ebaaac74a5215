#pragma once

#include "terminal/display.h"

#include <optional>
#include <string_view>

// A terminal sends each special key as an escape sequence. Its description lists only some of them, and
// curses would hand on the rest as so many commands, so they are told apart by their common grammar instead.
namespace zovar {

/// One press of a key, as a terminal sends it.
struct keystroke {
    std::size_t length = 0;      ///< in bytes
    std::optional<key_code> key; ///< nothing if the game has no use for it
};

/// The keystroke with which these bytes begin, or nothing if only more bytes can tell.
std::optional<keystroke> first_keystroke(std::string_view bytes);

} // namespace zovar
