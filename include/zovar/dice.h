#pragma once

#include <cstdint>

namespace zovar {

/// So many dice of so many sides: {2, 6} is 2d6.
struct dice {
    std::uint8_t count = 0;
    std::uint8_t sides = 0;

    /// The most that the dice can show.
    [[nodiscard]] constexpr int maximum() const { return count * sides; }

    friend constexpr bool operator==(dice, dice) = default;
};

} // namespace zovar
