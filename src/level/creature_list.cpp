/*
 * Keeps the creatures of a level in one unbroken run of slots, each living one tied to its square
 * by the slot number stored there. Freeing a slot moves the last creature into it, so slot numbers
 * do not outlast a removal. During the creatures' turn some removals just mark the dead, and their
 * slots wait for squeeze_creature_slot.
 */
#include "level/creature_list.h"

#include "base/random.h"
#include "catalogue/creatures.h"
#include "level/squares.h"
#include "terminal/messages.h"
#include "view/map_view.h"
#include "zovar/player.h"

namespace zovar {
namespace {

/// A creature that is marked dead has left its square, where another may stand by now.
bool has_its_mark(int slot)
{
    return cell_at(monster_list[slot].where()).creature == slot;
}

void take_off_level(int slot)
{
    // A creature already marked dead was counted off then; a second pass would wipe another's mark
    // and lower breeder_count twice.
    if (!has_its_mark(slot))
        return;
    const monster_rec& creature = monster_list[slot];
    cell_at(creature.where()).creature = NO_CREATURE;
    if (creature.visible)
        redraw_cell(creature.where());
    if (breeder_count > 0)
        --breeder_count;
}

/// Removes one in three of the creatures beyond a distance, and says whether a slot came free.
bool thin_out_beyond(int distance)
{
    const int end_before = monsters_end;
    for (const int slot : creature_slots()) {
        const monster_rec& creature = monster_list[slot];
        if (creature.player_range > distance && one_in(3) && !race_of(creature).behaves(RM_WINNER))
            remove_creature(slot);
    }
    // Compares the ends because a creature that was merely marked dead still fills its slot.
    return monsters_end < end_before;
}

} // namespace

void reset_creature_slots()
{
    constexpr monster_rec blank_monster;
    monster_list.fill(blank_monster);
    monsters_end = FIRST_CREATURE_SLOT;
}

void purge_creature(int slot)
{
    take_off_level(slot);
    squeeze_creature_slot(slot);
}

void squeeze_creature_slot(int slot)
{
    const int last = --monsters_end;
    // With monsters_end at 10, freeing slot 4 moves slot 9 there, and its square must now say 4.
    // If the last one is marked dead, its old square is left alone.
    if (has_its_mark(last))
        cell_at(monster_list[last].where()).creature = slot;
    monster_list[slot] = monster_list[last];
    monster_list[last] = {};
}

void remove_creature(int slot, int actor)
{
    // Turns run from the last slot down, so whatever moves into a slot above the actor's has had
    // its turn.
    if (slot > actor)
        return purge_creature(slot);
    monster_list[slot].hp = -1;
    take_off_level(slot);
}

bool thin_out_creatures()
{
    show_message("Compacting monsters...");
    for (int distance = FIRST_THINNING_DISTANCE; distance >= 0; distance -= THINNING_STEP) {
        if (thin_out_beyond(distance))
            return true;
    }
    return false;
}

void move_creature(int slot, position to)
{
    monster_rec& creature = monster_list[slot];
    move_mark(creature.where(), to);
    creature.row = to.row;
    creature.col = to.col;
    creature.player_range = range_between(player_position(), to);
}

void aggravate_creatures()
{
    constexpr int FASTEST_HURRY = 2;
    bool hurried = false;
    for (const int slot : creature_slots()) {
        monster_rec& creature = monster_list[slot];
        creature.sleep = 0;
        if (creature.player_range <= MAX_SIGHT && creature.speed < FASTEST_HURRY) {
            ++creature.speed;
            hurried = true;
        }
    }
    if (hurried)
        show_message("You hear a sudden stirring in the distance!");
}

} // namespace zovar
