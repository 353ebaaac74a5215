#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace zovar {

/// The nearest value that a `Number` can hold.
template <std::integral Number>
constexpr Number capped(std::int64_t value)
{
    using limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<std::int64_t>(value, limits::min(), limits::max()));
}

/// Adds to a counter, which stops at either limit of its type instead of wrapping.
template <std::integral Number>
constexpr void add_capped(Number& counter, std::int64_t amount)
{
    counter = capped<Number>(counter + amount);
}

/// Counts one more, unless the counter has reached its limit.
template <std::integral Number>
constexpr void count_up(Number& counter, std::int64_t limit = std::numeric_limits<Number>::max())
{
    if (counter < limit)
        ++counter;
}

} // namespace zovar
