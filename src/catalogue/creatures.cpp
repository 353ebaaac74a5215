/*
 * Builds the creature tables at compile time. Attacks are placed by id, and the level index is
 * searched out of `monster_races`, which must therefore stay sorted by level.
 */
#include "catalogue/creatures.h"

#include "catalogue/bestiary.h"

#include <algorithm>

namespace zovar {

constexpr std::array<monster_race, CREATURE_KIND_COUNT> monster_races = bestiary::KINDS;

constexpr std::array<monster_attack, ATTACK_COUNT> attack_table = [] {
    std::array<monster_attack, ATTACK_COUNT> table{};
    for (const auto& [id, blow] : NAMED_BLOWS)
        table[id] = blow;
    return table;
}();

constexpr std::array<std::int16_t, MAX_CREATURE_LEVEL + 1> monster_level_index = [] {
    std::array<std::int16_t, MAX_CREATURE_LEVEL + 1> index{};
    for (int level = 0; level <= MAX_CREATURE_LEVEL; ++level) {
        // The first deeper kind's offset is the count of those before it.
        const auto* const deeper = std::ranges::upper_bound(monster_races, level, {}, &monster_race::level);
        index[level] = static_cast<std::int16_t>(deeper - monster_races.begin());
    }
    return index;
}();

} // namespace zovar
