/*
 * Searches the squares around the player, with a separate roll for each, and reveals a hidden
 * trap, a secret door or the trap on a chest. Handicaps lower the chance once, before the first
 * roll.
 */
#include "commands/searching.h"

#include "base/geometry.h"
#include "base/random.h"
#include "items/flavours.h"
#include "items/naming.h"
#include "level/activity.h"
#include "level/doors.h"
#include "level/floor_objects.h"
#include "terminal/messages.h"
#include "view/light.h"
#include "view/sight.h"
#include "zovar/player.h"

namespace zovar {
namespace {

void find_trap(position at)
{
    show_message("You have found %s", objdes(object_at(at)));
    reveal_trap(at);
    stop_running();
}

void find_secret_door(position at)
{
    show_message("You have found a secret door.");
    reveal_secret_door(at);
    stop_running();
}

void find_chest_trap(object_rec& chest)
{
    // A trap already known is announced again, without changing the chest.
    if (chest.is_identified())
        return show_message("The chest is trapped!");
    make_fully_known(chest);
    show_message("You have discovered a trap on the chest!");
}

} // namespace

void look_for_hidden()
{
    const int chance = hampered(player.misc.search_skill);
    for (const position at : around(player_position())) {
        // The roll must fall below the chance: 30 succeeds on 1 to 29, and 1 or less never does.
        if (rand_1_to(100) >= chance)
            continue;
        object_rec& object = object_at(at);
        if (object.tval == TV_HIDDEN_TRAP)
            find_trap(at);
        else if (object.tval == TV_SECRET_DOOR)
            find_secret_door(at);
        else if (object.tval == TV_CHEST && object.has(CHEST_TRAPS))
            find_chest_trap(object);
    }
}

int hampered(int skill)
{
    // Handicaps add up, and each division rounds down: 45 becomes 4 with one and 0 with two.
    for (const bool handicap : {is_confused(), player_sees_nothing(), is_hallucinating()}) {
        if (handicap)
            skill /= 10;
    }
    return skill;
}

void toggle_search_mode()
{
    if (has_status(ST_SEARCHING))
        end_search_mode();
    else
        start_search_mode();
}

} // namespace zovar
