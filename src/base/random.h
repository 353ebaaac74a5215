#pragma once

#include "zovar/dice.h"
#include "zovar/position.h"

#include <cassert>
#include <cstdint>
#include <iterator>

// All chance comes from this one generator, and the order of its draws is part of the game: the same seed
// gives the same game. So two draws never share an expression, where the compiler would choose their order.
namespace zovar {

inline constexpr std::int32_t RNG_MODULUS = 2'147'483'647;

/// Always from 1 to `RNG_MODULUS` - 1.
inline std::int32_t rng_state = 1;

/// One draw of Park and Miller's minimal standard generator.
inline std::int32_t rng_step()
{
    constexpr std::uint64_t MULTIPLIER = 16807;
    rng_state = static_cast<std::int32_t>(static_cast<std::uint64_t>(rng_state) * MULTIPLIER % RNG_MODULUS);
    return rng_state;
}

/// 0 to `bound` - 1.
inline int rand_below(int bound)
{
    assert(bound >= 1);
    return rng_step() % bound;
}

/// 1 to `bound`.
inline int rand_1_to(int bound)
{
    return rand_below(bound) + 1;
}

/// True when `rand_below(odds)` is 0; so `one_in(2)` is an even draw.
inline bool one_in(int odds)
{
    return rand_below(odds) == 0;
}

/// True when `rand_1_to(100)` is at most `percent`.
inline bool percent_chance(int percent)
{
    return rand_1_to(100) <= percent;
}

/// The entry `rand_below(size)` of a table.
template <typename Table>
const auto& random_entry(const Table& table)
{
    return table[rand_below(static_cast<int>(std::size(table)))];
}

/// Any of the nine directions, `direction::here` among them.
inline direction random_direction()
{
    return static_cast<direction>(rand_1_to(9));
}

/// Draws directions until one leads somewhere.
direction random_compass_direction();

/// A square at most so many rows and columns from the centre; the row is drawn first.
position random_square_near(position centre, int row_spread, int col_spread);

int dice_total(dice roll);

/// A normal deviate.
int gauss_roll(int mean, int deviation);

void set_rng_seed(std::uint32_t seed);

/// While it lives the generator runs from a seed of its own, so that what is drawn is the same every time.
class fixed_seed_run {
public:
    explicit fixed_seed_run(std::int32_t seed) { set_rng_seed(seed); }
    ~fixed_seed_run() { set_rng_seed(rng_parked); }
    fixed_seed_run(const fixed_seed_run&) = delete;
    fixed_seed_run& operator=(const fixed_seed_run&) = delete;

private:
    std::uint32_t rng_parked = rng_state;
};

} // namespace zovar
