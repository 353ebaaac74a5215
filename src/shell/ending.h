#pragma once

#include <cstdlib>

namespace zovar {

/// Every game ends by throwing this, so that whatever is in use gets put back on the way out.
struct game_exit {
    int status = EXIT_SUCCESS;
};

/// Shows the tombstone, saves and scores the game as far as each applies, and throws `game_exit`.
[[noreturn]] void game_over(int status = EXIT_SUCCESS);

} // namespace zovar
