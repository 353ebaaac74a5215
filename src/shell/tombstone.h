#pragma once

namespace zovar {

/// Gives a winner the rewards of old age, and shows the crown.
void retire_winner();

/// Shows the tombstone, and offers the character's record on the screen or in a file.
void rip_screen();

} // namespace zovar
