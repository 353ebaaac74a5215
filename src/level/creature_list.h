#pragma once

#include "zovar/level.h"

#include <ranges>

namespace zovar {

/// The slots in use, from the last down: the order of every walk over the creatures.
/// Removing the creature in hand is safe, since the one moved into its slot has been passed already.
inline auto creature_slots()
{
    return std::views::iota(FIRST_CREATURE_SLOT, int{monsters_end}) | std::views::reverse;
}

/// While it lives, `acting_monster` is this creature.
class creature_acting {
public:
    explicit creature_acting(int slot) { acting_monster = slot; }
    ~creature_acting() { acting_monster = NOBODY_ACTING; }
    creature_acting(const creature_acting&) = delete;
    creature_acting& operator=(const creature_acting&) = delete;
};

void reset_creature_slots();

/// Takes a creature off the level and frees its slot at once.
void purge_creature(int slot);

/// Frees the slot of a creature that has left its square already.
void squeeze_creature_slot(int slot);

/// Takes a creature off the level. If it is the actor, or has its turn still to come, it is only marked dead,
/// so that the list does not shift under the creatures' turn.
void remove_creature(int slot, int actor = acting_monster);

/// Removes some distant creatures to make room, and says whether a slot came free.
bool thin_out_creatures();

/// Moves a creature and its mark to a square, or to its own, and sets its range. It draws nothing.
void move_creature(int slot, position to);

/// Wakes every creature on the level and hurries those nearby.
void aggravate_creatures();

} // namespace zovar
