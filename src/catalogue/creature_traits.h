#pragma once

#include "zovar/creature.h"

#include <cstdint>

// The words in which the bestiary is written: the flags that whole families share.
namespace zovar::bestiary {

// How they get about.
inline constexpr std::uint32_t WANDERS = RM_MOVES | RM_ERRATIC_20;
inline constexpr std::uint32_t FLITS = RM_MOVES | RM_ERRATIC_40;
inline constexpr std::uint32_t BLUNDERS = RM_MOVES | RM_ERRATIC_75;
inline constexpr std::uint32_t GHOSTLY = RM_MOVES | RM_PASSES_WALLS;
inline constexpr std::uint32_t PERSON = RM_MOVES | RM_OPENS_DOORS;
inline constexpr std::uint32_t LOOTER = PERSON | RM_PICKS_UP;
inline constexpr std::uint32_t TOWNSFOLK = LOOTER | RM_ERRATIC_20;
inline constexpr std::uint32_t RM_INERT = 1U << 7; ///< two molds carry it, and no rule asks for it

inline constexpr std::uint8_t VERY_SLOW = NORMAL_SPEED - 2;
inline constexpr std::uint8_t SLOW = NORMAL_SPEED - 1;
inline constexpr std::uint8_t FAST = NORMAL_SPEED + 1;
inline constexpr std::uint8_t VERY_FAST = NORMAL_SPEED + 2;

// What they leave behind.
inline constexpr std::uint32_t LOOT = RM_DROPS_OBJ | RM_DROPS_GOLD;
inline constexpr std::uint32_t TRINKETS = RM_DROPS_OBJ | RM_SMALL_DROPS;
inline constexpr std::uint32_t GREAT_HOARD = LOOT | RM_DROP_COUNT;

/// The casting frequency of a kind that spends one move in so many on a spell or a breath.
consteval std::uint32_t casts_one_in(std::uint32_t moves)
{
    return moves <= RS_FREQUENCY ? moves : throw "the frequency has only four bits";
}

inline constexpr std::uint32_t EVERY_BREATH =
    RS_BREATH_LIGHTNING | RS_BREATH_GAS | RS_BREATH_ACID | RS_BREATH_FROST | RS_BREATH_FIRE;

// Only for kinds that never cast: a caster would breathe what it resists.
inline constexpr std::uint32_t RESISTS_LIGHTNING = RS_BREATH_LIGHTNING;
inline constexpr std::uint32_t RESISTS_GAS = RS_BREATH_GAS;
inline constexpr std::uint32_t RESISTS_ACID = RS_BREATH_ACID;
inline constexpr std::uint32_t RESISTS_FROST = RS_BREATH_FROST;
inline constexpr std::uint32_t RESISTS_FIRE = RS_BREATH_FIRE;

// What they are made of: people and their kin...
inline constexpr std::uint16_t FLESH = RD_HURT_FROST | RD_HURT_FIRE | RD_WARM;
inline constexpr std::uint16_t ORC = FLESH | RD_EVIL | RD_HURT_LIGHT;
inline constexpr std::uint16_t TROLL = RD_EVIL | RD_WARM | RD_HURT_FIRE | RD_HURT_ACID | RD_HURT_LIGHT;

// ...animals and monsters...
inline constexpr std::uint16_t BEAST = RD_ANIMAL | RD_WARM | RD_HURT_POISON;
inline constexpr std::uint16_t COLD_BLOODED = RD_ANIMAL | RD_HURT_FROST;
inline constexpr std::uint16_t VERMIN = RD_ANIMAL | RD_HURT_POISON;
inline constexpr std::uint16_t WORM = RD_ANIMAL | RD_HURT_LIGHT | RD_NO_SLEEP;
inline constexpr std::uint16_t EYE = RD_ANIMAL | RD_HURT_LIGHT | RD_WARM;
inline constexpr std::uint16_t ICKY_THING = RD_WARM | RD_HURT_POISON;
inline constexpr std::uint16_t HARPY = BEAST | RD_EVIL;
inline constexpr std::uint16_t NAGA = RD_EVIL | RD_HURT_FROST;
inline constexpr std::uint16_t DRAGON = RD_DRAGON | RD_EVIL;
inline constexpr std::uint16_t ANCIENT_DRAGON = DRAGON | RD_NO_SLEEP | RD_MAX_HP;

// ...things that have no mind to lull...
inline constexpr std::uint16_t FUNGUS = RD_NO_SLEEP | RD_HURT_FIRE;
inline constexpr std::uint16_t JELLY = RD_NO_SLEEP | RD_HURT_LIGHT;
inline constexpr std::uint16_t OOZE = RD_NO_SLEEP | RD_HURT_FROST;
inline constexpr std::uint16_t METAL = RD_NO_SLEEP | RD_HURT_ACID;
inline constexpr std::uint16_t GOLEM = RD_NO_SLEEP | RD_MAX_HP;
inline constexpr std::uint16_t SPIRIT = RD_NO_SLEEP | RD_EVIL;

// ...and the dead.
inline constexpr std::uint16_t UNDEAD = RD_UNDEAD | RD_EVIL | RD_NO_SLEEP;
inline constexpr std::uint16_t BONES = UNDEAD | RD_HURT_ACID;
inline constexpr std::uint16_t CORPSE = UNDEAD | RD_HURT_FIRE;
inline constexpr std::uint16_t NIGHT_WALKER = UNDEAD | RD_HURT_LIGHT;

} // namespace zovar::bestiary
