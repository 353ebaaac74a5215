#pragma once

namespace zovar {

/// Adds nourishment; too much of it slows the character down.
void feed_player(int amount);

/// One turn of hunger and digestion, and of the healing that food allows.
void digest_and_regenerate();

} // namespace zovar
