#pragma once

#include <cstdlib>

namespace zovar {

/// Every game ends by throwing this, so that whatever is in use gets put back on the way out.
struct game_exit {
    int status = EXIT_SUCCESS;
};

inline bool game_ending = false; ///< play is over, and neither a signal nor a failed key read ends it again
inline bool last_save_tried = false; ///< whether or not it succeeded, there will be no other

/// Sets `game_ending`, and masks the signals for good.
void begin_ending();

/// Saves the game as it ends, unless that has been tried already. Says whether it is saved.
bool last_save();

/// Shows the tombstone, saves and scores the game as far as each applies, and throws `game_exit`.
[[noreturn]] void game_over(int status = EXIT_SUCCESS);

} // namespace zovar
