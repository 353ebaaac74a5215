#pragma once

#include "zovar/object.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zovar {

/// The `subval` of a trap, which decides what it does.
enum trap_type : std::uint8_t {
    TRAP_OPEN_PIT = 1,
    TRAP_ARROW,
    TRAP_COVERED_PIT,
    TRAP_DOOR_DOWN,
    TRAP_SLEEPING_GAS,
    TRAP_LOOSE_ROCK,
    TRAP_STRENGTH_DART,
    TRAP_TELEPORT,
    TRAP_FALLING_ROCK,
    TRAP_CORROSION_GAS,
    TRAP_SUMMONING,
    TRAP_FIRE,
    TRAP_ACID,
    TRAP_POISON_GAS,
    TRAP_BLINDNESS_GAS,
    TRAP_CONFUSION_GAS,
    TRAP_SLOWING_DART,
    TRAP_CONSTITUTION_DART,
    TRAP_HARMLESS,
    TRAP_WARDING_RUNE = 99,
};

/// A store entrance's `subval` is this plus its `store_id`.
inline constexpr int FIRST_ENTRANCE_SUBVAL = 101;

/// The `subval` of a lantern that has been bought or found.
inline constexpr int LAMP_SUBVAL = 0;

extern const std::array<object_kind, OBJECT_KIND_COUNT> object_kinds;

/// Entry L counts the dungeon's kinds of level L or less.
extern const std::array<std::int16_t, MAX_OBJECT_LEVEL + 1> object_level_index;

/// The dungeon's kinds, sorted by level.
extern const std::array<object_id, DUNGEON_KIND_COUNT> kinds_by_level;

/// The text of each suffix but `SFX_NONE`.
extern const std::array<std::string_view, SUFFIX_COUNT> item_suffixes;

/// Whether any kind is of this category.
bool category_exists(object_category tval);

/// A fresh object of a kind: the only way that one comes into being. A secret door takes the wall symbol.
object_rec copy_object_kind(object_id kind);

} // namespace zovar
