#pragma once

namespace zovar {

/// Adds nourishment; too much of it slows the character down.
void feed_player(int amount);

} // namespace zovar
