#pragma once

#include "zovar/creature.h"
#include "zovar/object.h"
#include "zovar/position.h"

#include <array>
#include <cstdint>

namespace zovar {

inline constexpr int DUNGEON_HEIGHT = 66;
inline constexpr int DUNGEON_WIDTH = 198;
inline constexpr int TOWN_HEIGHT = 22;
inline constexpr int TOWN_WIDTH = 66;

inline constexpr int FEET_PER_LEVEL = 50;
inline constexpr int FEET_PER_SQUARE = 10;

/// How far the player sees, and how far what acts on everything in sight reaches.
inline constexpr int MAX_SIGHT = 20;

/// The order matters: floors, then what blocks the way, then walls.
enum terrain_type : std::uint8_t {
    TER_NONE = 0,      ///< only while a level is built
    TER_ROOM_DARK = 1, ///< also the open ground of the town
    TER_ROOM_LIT = 2,
    TER_CORRIDOR = 3,     ///< also under an open door or a store entrance
    TER_BLOCKED = 4,      ///< under a closed or secret door, or rubble
    TER_TEMP_INNER = 8,   ///< only while a level is built: a wall inside a room
    TER_TEMP_PIERCED = 9, ///< only while a level is built: beside a corridor's way into a room
    TER_GRANITE = 12,
    TER_MAGMA = 13,
    TER_QUARTZ = 14,
    TER_PERMANENT = 15,
};

inline constexpr std::uint8_t CELL_ROOM = 1U << 0;     ///< floor or wall of a room
inline constexpr std::uint8_t CELL_MARKED = 1U << 1;   ///< remembered
inline constexpr std::uint8_t CELL_LIT = 1U << 2;      ///< lit for good
inline constexpr std::uint8_t CELL_TORCHLIT = 1U << 3; ///< lit by the player's light

// A square's `creature` is one of these, or a slot of `monster_list`.
inline constexpr std::uint8_t NO_CREATURE = 0;
inline constexpr std::uint8_t PLAYER_MARK = 1;
inline constexpr int FIRST_CREATURE_SLOT = 2;
inline constexpr int CREATURE_SLOTS = 125;

// A square's `object` is a slot of `level_objects`; the first always holds the empty object.
inline constexpr std::uint8_t NO_OBJECT = 0;
inline constexpr int FIRST_OBJECT_SLOT = 1;
inline constexpr int OBJECT_SLOTS = 175;

/// One square of the level. Doors, stairs, traps, rubble and store entrances are objects on it.
struct cave_cell {
    std::uint8_t creature = NO_CREATURE;
    std::uint8_t object = NO_OBJECT;
    terrain_type terrain = TER_NONE;
    std::uint8_t cell_bits = 0;

    /// Open to feet, sight and missiles.
    [[nodiscard]] constexpr bool is_floor() const { return terrain <= TER_CORRIDOR; }
    [[nodiscard]] constexpr bool is_wall() const { return terrain >= TER_GRANITE; }

    /// Whether any of the `CELL_` bits is set.
    [[nodiscard]] constexpr bool has(std::uint8_t bits) const { return (cell_bits & bits) != 0; }
    constexpr void set(std::uint8_t bits) { cell_bits |= bits; }
    constexpr void clear(std::uint8_t bits) { cell_bits &= ~bits; }

    [[nodiscard]] constexpr bool is_lit() const { return has(CELL_LIT | CELL_TORCHLIT); }
    /// Lit or remembered, and so shown on the map.
    [[nodiscard]] constexpr bool is_seen() const { return has(CELL_MARKED | CELL_LIT | CELL_TORCHLIT); }

    [[nodiscard]] constexpr bool holds_object() const { return object != NO_OBJECT; }
    [[nodiscard]] constexpr bool holds_player() const { return creature == PLAYER_MARK; }
    /// A creature other than the player.
    [[nodiscard]] constexpr bool holds_creature() const { return creature >= FIRST_CREATURE_SLOT; }
    /// Floor on which nobody stands.
    [[nodiscard]] constexpr bool is_vacant() const { return is_floor() && creature == NO_CREATURE; }

    friend constexpr bool operator==(cave_cell, cave_cell) = default;
};

using level_grid = std::array<std::array<cave_cell, DUNGEON_WIDTH>, DUNGEON_HEIGHT>;

/// The town uses only the top left corner.
inline level_grid dungeon_grid;
inline std::int16_t dungeon_level = 0; ///< the depth, in levels; 0 is the town
inline std::int16_t level_height = 0;
inline std::int16_t level_width = 0;

// Both lists are packed at the front: freeing a slot moves the last entry into it.
inline std::array<object_rec, OBJECT_SLOTS> level_objects;
inline std::int16_t level_objects_end = FIRST_OBJECT_SLOT;
inline std::array<monster_rec, CREATURE_SLOTS> monster_list;
inline std::int16_t monsters_end = FIRST_CREATURE_SLOT;

/// Births on this level less removals of any kind. Breeding stops while it is high.
inline std::int16_t breeder_count = 0;

/// The slot of the creature whose action may remove others. No slot at or below it may be freed just then.
inline constexpr int NOBODY_ACTING = -1;
inline int acting_monster = NOBODY_ACTING;

inline cave_cell& cell_at(position at)
{
    return dungeon_grid[at.row][at.col];
}

/// The object on a square, or the empty object. Any deletion may renumber objects, so look again after one.
inline object_rec& object_at(position at)
{
    return level_objects[cell_at(at).object];
}

/// The creature on a square that holds one.
inline monster_rec& creature_at(position at)
{
    return monster_list[cell_at(at).creature];
}

inline bool on_level(position at)
{
    return at.row >= 0 && at.row < level_height && at.col >= 0 && at.col < level_width;
}

/// On the level and not part of its outer wall.
inline bool inside_edge(position at)
{
    return at.row > 0 && at.row < level_height - 1 && at.col > 0 && at.col < level_width - 1;
}

} // namespace zovar
