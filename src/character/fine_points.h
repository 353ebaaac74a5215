#pragma once

#include "base/counter.h"

#include <cstdint>

namespace zovar {

/// Hit points or mana with their fraction, to be reckoned with as one number of 65536ths.
struct fine_points {
    static constexpr int FRACTION_BITS = 16;

    std::int16_t& whole;
    std::uint16_t& fraction;

    [[nodiscard]] std::int64_t value() const { return (std::int64_t{whole} << FRACTION_BITS) + fraction; }

    void set(std::int64_t value) const
    {
        whole = capped<std::int16_t>(value >> FRACTION_BITS);
        fraction = static_cast<std::uint16_t>(value);
    }

    void set_whole(std::int16_t points) const
    {
        whole = points;
        fraction = 0;
    }
};

} // namespace zovar
