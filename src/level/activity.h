#pragma once

#include <cstdint>

namespace zovar {

enum class interruption : std::uint8_t {
    plain,
    ending_search, ///< also leaves search mode
    settling_view, ///< also brings the view up to date, for a change of light or sight
};

/// Something needs the player's attention: stops a repeat, a rest and a run, and drops keys typed ahead.
void interrupt_activity(interruption kind = interruption::ending_search);

void start_search_mode();
void end_search_mode();

/// Ends the rest that is under way.
void stop_resting();

/// Makes the player slower, or faster for a negative amount. Creatures' speeds are relative, and follow.
void change_player_speed(int slower_by);

} // namespace zovar
