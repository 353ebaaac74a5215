#pragma once

#include "zovar/player.h"

#include <cstdint>
#include <string_view>

namespace zovar {

// Magic on the character. It only sets the counters of timed effects: the next turn announces their start or
// end.

/// Adds turns to a timed effect, and says whether that starts it.
bool prolong(std::int16_t& counter, int turns);
/// Lets a timed effect run out with the next turn, and says whether it had longer to go.
bool cut_short(std::int16_t& counter);
/// Halves the poison that is left, and says whether there was any.
bool slow_poison();
/// Says whether the protection is new.
bool ward_against_evil();

/// What to say when something saps an ability.
struct sapping {
    std::string_view if_sustained{};
    std::string_view if_drained{};
};

inline constexpr sapping SICKNESS{"You feel sick for a moment,  it passes.", "You feel very sick."};

void sap_ability(ability which, const sapping& messages);

} // namespace zovar
