#pragma once

#include "zovar/creature.h"

#include <array>
#include <cstdint>

namespace zovar {

/// The two kinds that no choice by depth yields: one of them waits on every level from this depth on.
inline constexpr int FINAL_CREATURE_DEPTH = 50;
inline constexpr int EVIL_SNURG = 277;
inline constexpr int BALROG = 278;

inline constexpr int ATTACK_COUNT = 215;

/// Every kind of creature, sorted by level.
extern const std::array<monster_race, CREATURE_KIND_COUNT> monster_races;

extern const std::array<monster_attack, ATTACK_COUNT> attack_table;

/// Entry L counts the kinds of level L or less.
extern const std::array<std::int16_t, MAX_CREATURE_LEVEL + 1> monster_level_index;

inline const monster_race& race_of(const monster_rec& creature)
{
    return monster_races[creature.race];
}

} // namespace zovar
