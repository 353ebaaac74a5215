#pragma once

namespace zovar {

/// Puts every global of the game back as it is when the program starts.
void reset_game_state();

} // namespace zovar
