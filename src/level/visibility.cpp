#include "level/visibility.h"

#include "catalogue/creatures.h"
#include "level/activity.h"
#include "level/creature_list.h"
#include "terminal/screen.h"
#include "view/map_view.h"
#include "view/sight.h"
#include "zovar/game.h"
#include "zovar/player.h"

namespace zovar {
namespace {

/// A runner's light may not be marked on the map, but it shines all the same.
bool is_in_light(const monster_rec& creature)
{
    return cell_at(creature.where()).is_lit() ||
           (run_steps != 0 && creature.is_beside_player() && player_light_on);
}

/// Whether the player sees a creature. How they do so may teach them something of its kind.
bool player_sees(const monster_rec& creature)
{
    if (creature.player_range > MAX_SIGHT || has_status(ST_BLIND) || !in_view(creature.where()) ||
        !line_is_clear(player_position(), creature.where()))
        return false;

    const monster_race& race = race_of(creature);
    if (is_in_light(creature)) {
        if (race.behaves(RM_INVISIBLE) && !player.status.sees_invisible)
            return false;
        memory_of(creature).move_seen |= race.move_flags & RM_INVISIBLE;
        return true;
    }

    const int infra_range = player.status.infra_range;
    if (infra_range <= 0 || infra_range < creature.player_range || !race.is(RD_WARM))
        return false;
    memory_of(creature).defence_seen |= RD_WARM;
    return true;
}

void recheck_creature(int slot)
{
    update_creature_range(slot);
    update_creature_visibility(slot);
}

} // namespace

void update_creature_visibility(int slot)
{
    monster_rec& creature = monster_list[slot];
    const bool seen = player_sees(creature);
    if (seen == creature.visible)
        return;
    if (seen)
        interrupt_activity();
    creature.visible = seen;
    redraw_cell(creature.where());
    screen_touched = true;
}

void update_creature_range(int slot)
{
    monster_rec& creature = monster_list[slot];
    creature.player_range = range_between(player_position(), creature.where());
}

void recheck_creatures()
{
    for (const int slot : creature_slots()) {
        if (death_flag)
            return;
        if (monster_list[slot].is_dead())
            purge_creature(slot); // a panic save may have caught it still on its square
        else
            recheck_creature(slot);
    }
}

void recheck_living_creatures()
{
    for (const int slot : creature_slots()) {
        if (!monster_list[slot].is_dead())
            recheck_creature(slot);
    }
}

} // namespace zovar
