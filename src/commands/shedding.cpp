/*
 * Moves items off the player: from a worn slot to the pack or the floor, or from the pack to the
 * floor. Refusals come before command_free is cleared, so they leave it as it was. Once an item
 * has moved, the burden is checked again.
 */
#include "commands/shedding.h"

#include "base/format.h"
#include "base/text.h"
#include "character/burden.h"
#include "character/equipment.h"
#include "items/naming.h"
#include "items/pack.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "zovar/game.h"
#include "zovar/level.h"
#include "zovar/player.h"

#include <optional>

namespace zovar {
namespace {

/// Whether a worn item lets itself be removed; if not, says so.
bool comes_off(int slot)
{
    if (!carried_items[slot].has(IF_CURSED))
        return true;
    show_message("Hmmm, it seems to be cursed.");
    return false;
}

void put_down(int slot, portion amount)
{
    command_free = false;
    drop_to_floor(slot, amount);
    if (pack_count == 0 && equipment_count == 0)
        pack_weight = 0; // whatever a saved game may have claimed
    burden_check();
}

void offer_to_throw_off(int slot)
{
    // Without room on the floor there is nothing to offer, so the player just gets the refusal.
    if (!has_room_to_drop())
        show_message("You can't carry it.");
    else if (ask_yes_no("You can't carry it.  Drop it?"))
        put_down(slot, portion::all);
}

// Here n means one, not none. Any other key gives up the drop, with a bell unless it was Escape.
std::optional<portion> ask_portion(const object_rec& stack)
{
    const key_code key = ask_key(format_text("Drop all %s [y/n]", as_question(objdes(stack))));
    if (key == 'y')
        return portion::all;
    if (key == 'n')
        return portion::one;
    if (key != ESCAPE)
        ring_bell();
    return std::nullopt;
}

} // namespace

bool has_room_to_drop()
{
    return !cell_at(player_position()).holds_object();
}

bool take_off_item(int slot)
{
    if (!comes_off(slot))
        return false;
    if (!pack_can_take(carried_items[slot])) {
        offer_to_throw_off(slot);
        return false;
    }
    command_free = false;
    // The argument is worked out first, so the item is in the pack before its worn slot is
    // emptied, and its new slot is passed on.
    unequip_slot(slot, pack_insert(carried_items[slot]));
    burden_check();
    return true;
}

void throw_off_item(int slot)
{
    if (comes_off(slot))
        put_down(slot, portion::all);
}

void drop_item(int pack_slot)
{
    const object_rec& stack = carried_items[pack_slot];
    if (stack.number == 1)
        put_down(pack_slot, portion::all);
    else if (const std::optional<portion> amount = ask_portion(stack))
        put_down(pack_slot, *amount);
}

} // namespace zovar
