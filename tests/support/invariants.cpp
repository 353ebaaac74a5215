/*
 * Looks for contradictions between records that the game keeps in more than one place. The level
 * is checked in both directions, from the squares to the creature and object lists and from the
 * lists back to the squares. The belongings are then counted and weighed afresh against the stored
 * totals. Each check stops at the first fault and hands its text up to broken_invariant; an empty
 * result means that all is well.
 */
#include "support/invariants.h"

#include "base/format.h"
#include "level/creature_list.h"
#include "zovar/inventory.h"
#include "zovar/level.h"
#include "zovar/player.h"

namespace zovar {
namespace {

using fault = std::optional<std::string>;

std::string fault_at(position at, std::string_view what)
{
    return format_text("square (%d, %d) %s", at.row, at.col, what);
}

/// The slots of `level_objects` that have been met on a square.
using object_tally = std::array<bool, OBJECT_SLOTS>;

fault check_mark(position at, int slot)
{
    // The player's mark is no index into monster_list, so it is dealt with before the slot is used
    // as one.
    if (slot == PLAYER_MARK)
        return at == player_position() ? fault{} : fault_at(at, "has the player's mark, but not the player");
    if (slot >= monsters_end)
        return fault_at(at, "names a free creature slot");
    if (monster_list[slot].is_dead() || monster_list[slot].where() != at)
        return fault_at(at, "names a creature that is dead or elsewhere");
    return {};
}

fault check_object(position at, int slot, object_tally& met)
{
    // The bound is tested first, so that a stray number on a square never indexes past the objects
    // in use.
    if (slot >= level_objects_end || level_objects[slot].empty())
        return fault_at(at, "names a free object slot");
    // Each object lies on one square at most. The tally also lets check_level find those that lie
    // on none.
    if (met[slot])
        return fault_at(at, "shares its object with another");
    met[slot] = true;
    return {};
}

/// One pass over the grid, on bare pointers: this runs after every command, in unoptimised builds too.
fault check_squares(object_tally& met)
{
    for (int row = 0; row < level_height; ++row) {
        const cave_cell* const cells = dungeon_grid[row].data();
        const bool edge_row = row == 0 || row == level_height - 1;
        for (int col = 0; col < level_width; ++col) {
            const auto [creature, object, terrain, bits] = cells[col];
            // Terrain from just above TER_BLOCKED to just below TER_GRANITE, like TER_NONE, must
            // not remain on a finished level.
            if (terrain == TER_NONE || (terrain > TER_BLOCKED && terrain < TER_GRANITE))
                return fault_at({row, col}, "has building terrain");
            // The outermost rows and columns must be permanent throughout.
            if (terrain != TER_PERMANENT && (edge_row || col == 0 || col == level_width - 1))
                return fault_at({row, col}, "is a hole in the edge");
            if (creature != NO_CREATURE) {
                if (fault found = check_mark({row, col}, creature))
                    return found;
            }
            if (object != NO_OBJECT) {
                if (fault found = check_object({row, col}, object, met))
                    return found;
            }
        }
    }
    return {};
}

fault check_level()
{
    object_tally met{};
    if (fault found = check_squares(met))
        return found;

    // inside_edge comes first, so that cell_at is not asked about a position outside the level.
    if (!inside_edge(player_position()) || !cell_at(player_position()).holds_player())
        return fault_at(player_position(), "has the player, but not their mark");
    for (const int slot : creature_slots()) {
        const monster_rec& creature = monster_list[slot];
        // The square must name this very slot: two creatures with one position would pass the
        // search for dead or misplaced ones, but only one can have its mark there.
        if (!creature.is_dead() &&
            (!inside_edge(creature.where()) || cell_at(creature.where()).creature != slot))
            return fault_at(creature.where(), "has a creature, but not its mark");
    }
    // A junction door may be hung over an open door, whose record then stays on no square.
    for (int slot = FIRST_OBJECT_SLOT; slot < level_objects_end; ++slot) {
        if (!met[slot] && level_objects[slot].tval != TV_OPEN_DOOR)
            return format_text("object %d, of kind %d, is on no square", slot, int{level_objects[slot].kind});
    }
    // Slot NO_OBJECT stands for having no object, so check_squares skips it and it needs a check
    // of its own.
    if (!level_objects[NO_OBJECT].empty())
        return "the empty object has been written over";
    return {};
}

fault check_belongings()
{
    int worn = 0;
    int weight = 0;
    for (int slot = 0; slot < CARRIED_SLOTS; ++slot) {
        const object_rec& item = carried_items[slot];
        // Holds in both directions: with a pack_count of 3, slots 0 to 2 must be filled and all
        // later pack slots empty.
        if (slot < PACK_SLOTS && item.empty() != (slot >= pack_count))
            return format_text("pack slot %d does not fit a pack_count of %d", slot, pack_count);
        if (item.empty())
            continue;
        if (item.number == 0)
            return format_text("slot %d holds a stack of none", slot);
        // The pack runs from high tval to low, and equal ones may be neighbours. Worn items are
        // exempt.
        if (slot > 0 && slot < PACK_SLOTS && item.tval > carried_items[slot - 1].tval)
            return format_text("pack slot %d is out of order", slot);
        worn += slot >= PACK_SLOTS ? 1 : 0;
        // Worn items count too, so pack_weight is the weight of everything carried.
        weight += item.total_weight();
    }

    if (worn != equipment_count)
        return format_text("equipment_count is %d, not %d", equipment_count, worn);
    if (weight != pack_weight)
        return format_text("pack_weight is %d, not %d", pack_weight, weight);
    return {};
}

} // namespace

std::optional<std::string> broken_invariant()
{
    if (fault found = check_level())
        return found;
    return check_belongings();
}

} // namespace zovar
