/*
 * Decides what entering a square with an object on it does. Traps and store entrances are sprung,
 * gold is added to the player's money at once, and what remains must fit the pack and have the
 * player's consent before it leaves the floor.
 */
#include "commands/pickup.h"

#include "base/counter.h"
#include "base/text.h"
#include "character/burden.h"
#include "commands/traps.h"
#include "items/naming.h"
#include "items/pack.h"
#include "level/floor_objects.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "view/light.h"
#include "view/sidebar.h"
#include "zovar/options.h"

namespace zovar {
namespace {

void collect_gold(position at)
{
    // Copied, since the message below still needs it after the cell is cleared.
    const object_rec treasure = object_at(at);
    add_capped(player.misc.gold, treasure.cost);
    sidebar_gold();
    clear_cell_object(at);
    show_message("You have found %d gold pieces worth of %s", treasure.cost, objdes(treasure));
}

bool player_wants(const object_rec& item)
{
    if (opt_prompt_pickup && !ask_yes_no("Pick up " + as_question(objdes(item))))
        return false;
    // The weight question comes up only when the added load would change the present slowdown.
    return slowdown_for_weight(pack_weight + item.total_weight()) == pack_slowdown ||
           ask_yes_no("Exceed your weight limit to pick up " + as_question(objdes(item)));
}

void collect_item(position at, pickup mode)
{
    const object_rec& item = object_at(at);
    if (!pack_can_take(item))
        return show_message("You can't carry %s", objdes(item));
    if (mode == pickup::off || !player_wants(item))
        return;

    // `item` refers to the object on the floor, so it goes into the pack before the cell is
    // cleared.
    const int slot = pack_insert(item);
    show_message("You have %s (%c)", objdes(carried_items[slot]), menu_letter(slot));
    clear_cell_object(at);
}

} // namespace

void step_on_object(position at, pickup mode)
{
    const object_rec& found = object_at(at);
    if (found.is_trap() || found.tval == TV_STORE_ENTRANCE)
        return spring_trap(at);
    if (found.tval > TV_GOLD)
        return;

    stop_running();
    if (found.tval == TV_GOLD)
        collect_gold(at);
    else
        collect_item(at, mode);
}

} // namespace zovar
