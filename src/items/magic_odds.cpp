/*
 * Turns a depth into percentages and bonus rolls: depth 20 gives good 35, special 5 and cursed 26.
 */
#include "items/magic_odds.h"

#include "base/random.h"

#include <algorithm>
#include <cstdlib>

namespace zovar {

magic_odds::magic_odds(int depth)
    : level(depth), good(std::min(depth + 15, 70)), special(good / 6), cursed(good * 10 / 13)
{
}

int magic_odds::bonus(int base, int max_spread) const
{
    return object_bonus(base, max_spread, level);
}

int object_bonus(int base, int max_spread, int level)
{
    // Level 10 gives 12 + 7 = 19, unless `max_spread` is smaller.
    const int spread = std::min(level * 125 / 100 + 7, max_spread);
    return base + std::abs(gauss_roll(0, spread)) / 10;
}

} // namespace zovar
