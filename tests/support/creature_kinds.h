#pragma once

#include "catalogue/creatures.h"

#include <algorithm>
#include <stdexcept>

// Kinds picked by what a test needs of them, so that tuning the catalogue breaks no test.

namespace zovar {

/// The name of the shallowest dungeon kind that passes a test and can be seen.
template <typename Test>
std::string_view kind_that(Test test)
{
    const auto* const found = std::ranges::find_if(monster_races, [&](const monster_race& race) {
        return race.level > 0 && !race.behaves(RM_INVISIBLE) && test(race);
    });
    if (found == monster_races.end())
        throw std::invalid_argument("no kind of creature passes the test");
    return found->name;
}

/// The same for one that has an `RD_` bit.
inline std::string_view kind_that_is(std::uint16_t bit)
{
    return kind_that([bit](const monster_race& race) { return race.is(bit); });
}

/// One that walks, can be put to sleep, and is proof against light, dispelling and melting.
inline std::string_view plain_kind()
{
    constexpr std::uint16_t SPECIAL = RD_NO_SLEEP | RD_UNDEAD | RD_EVIL | RD_HURT_LIGHT | RD_HURT_ROCK;
    return kind_that([](const monster_race& race) {
        return !race.is(SPECIAL) && !race.behaves(RM_STAYS | RM_PASSES_WALLS) && race.spell_flags == 0;
    });
}

} // namespace zovar
