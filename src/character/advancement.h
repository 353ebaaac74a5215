#pragma once

#include <cstdint>

namespace zovar {

/// The experience with which the character leaves a level behind.
std::int32_t experience_to_leave(int level);

/// Gains whatever levels the experience allows, and shows it.
void advance_levels();

/// Adds experience and advances.
void gain_experience(std::int32_t amount);

/// Takes experience away, and the levels that rest on it.
void drain_experience(std::int32_t amount);

/// Brings drained experience back, with a message, and says whether there was any.
bool restore_experience();

// Each works out its maximum afresh, and scales the current value with it.
void rescale_hit_points();
void rescale_mana();

} // namespace zovar
