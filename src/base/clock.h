#pragma once

#include <cstdint>

// The wall clock. The tests link a clock of their own in place of clock.cpp.
namespace zovar {

inline constexpr std::uint32_t SECONDS_PER_DAY = 24 * 60 * 60;

/// Seconds since 1970, in the 32 bits that the save and score files have for them.
std::uint32_t current_time();

/// Waits until the clock shows so many seconds more than now.
void wait_seconds(int seconds);

} // namespace zovar
