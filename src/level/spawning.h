#pragma once

#include "zovar/position.h"

#include <cstdint>
#include <optional>

namespace zovar {

enum class wakefulness : std::uint8_t { awake, asleep };

int creature_kind_for_depth(int depth);

/// Any kind but the town's and the two final ones.
int random_dungeon_kind();

/// Puts a creature on a vacant square. Fails if the list is full and cannot be thinned out.
bool spawn_creature(position at, int race, wakefulness state);

/// Puts creatures of this depth on vacant squares further than `min_distance` from the player.
void spawn_random_creatures(int count, int min_distance, wakefulness state);

/// Puts a creature of a little more than this depth on or beside a square, and says where.
std::optional<position> call_up_creature(position near, wakefulness state);

/// The same for an undead creature of any depth, awake.
std::optional<position> call_up_undead(position near);

/// Puts one of the two final creatures far from the player, unless the game is won.
void spawn_final_creature();

/// Puts another of a kind beside its parent, and says whether the player sees it.
bool breed_creature(position parent, int race, int parent_slot);

} // namespace zovar
