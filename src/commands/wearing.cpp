/*
 * Puts on one thing from the pack, or swaps the primary weapon with the spare. Pack and equipment
 * share the carried_items array, so wearing something moves a record from one slot to another and
 * then updates the equipment count, the weight and the player's bonuses. wear_item settles the
 * slot first and asks the player about it only when both ring fingers are full. Every refusal
 * comes before command_free is cleared, so a refused or abandoned command changes nothing and
 * costs no turn.
 */
#include "commands/wearing.h"

#include "base/text.h"
#include "character/burden.h"
#include "character/equipment.h"
#include "commands/item_subscreen.h"
#include "items/item_prompt.h"
#include "items/lists.h"
#include "items/naming.h"
#include "items/pack.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "zovar/game.h"

#include <optional>
#include <string_view>
#include <utility>

namespace zovar {
namespace {

// A small letter picks the hand at once, while a capital asks for confirmation first. Answering no
// to "L" leads back to the question about hands, and ESCAPE gives the whole thing up.
std::optional<int> ask_ring_hand()
{
    constexpr std::string_view PROMPT = "Put ring on which hand (l/r/L/R)?";
    for (key_code key = ask_key(PROMPT); key != ESCAPE; key = ask_key(PROMPT)) {
        const key_code hand = lower_case(key);
        // For a key that is neither l nor r this still names the right hand, but the test below
        // rings the bell before the slot is used.
        const int slot = hand == 'l' ? SLOT_LEFT_RING : SLOT_RIGHT_RING;
        if (hand != 'l' && hand != 'r')
            ring_bell();
        else if (!is_upper(key) || confirm_item_action("Replace", slot))
            return slot;
    }
    return std::nullopt;
}

std::optional<int> choose_ring_slot()
{
    for (const int slot : {SLOT_RIGHT_RING, SLOT_LEFT_RING}) {
        if (carried_items[slot].empty())
            return slot;
    }
    return ask_ring_hand();
}

// Nothing comes back either when the player gives up the choice of a finger or when the category
// cannot be worn, and wear_item treats both alike.
std::optional<int> choose_slot_for(object_category category)
{
    switch (category) {
    case TV_SHOT:
    case TV_BOLT:
    case TV_ARROW:
    case TV_SPIKE:
    case TV_LAUNCHER:
    case TV_HAFTED:
    case TV_POLEARM:
    case TV_SWORD:
    case TV_DIGGER:      return SLOT_WEAPON;
    case TV_LIGHT:       return SLOT_LIGHT;
    case TV_BOOTS:       return SLOT_FEET;
    case TV_GLOVES:      return SLOT_HANDS;
    case TV_CLOAK:       return SLOT_CLOAK;
    case TV_HELM:        return SLOT_HEAD;
    case TV_SHIELD:      return SLOT_ARM;
    case TV_HARD_ARMOUR:
    case TV_SOFT_ARMOUR: return SLOT_BODY;
    case TV_AMULET:      return SLOT_NECK;
    case TV_RING:        return choose_ring_slot();
    default:             show_message("IMPOSSIBLE: I don't see how you can use that."); return std::nullopt;
    }
}

void report_stuck_item(int slot)
{
    show_message("The %s you are %s appears to be cursed.", objdes(carried_items[slot], name_form::brief),
                 slot == SLOT_WEAPON ? "wielding" : "wearing");
}

/// What is taken off can have the pack slot of what is put on, unless part of that stack stays behind.
bool has_room_to_swap(const object_rec& stack, const object_rec& worn)
{
    return worn.empty() || one_of(stack).number == stack.number || pack_can_take(worn);
}

void move_to_equipment(int pack_slot, int slot)
{
    // The copy has to be made before the decrement, which alters the slot it is read from.
    const object_rec item = one_of(carried_items[pack_slot]);
    pack_decrement(pack_slot);
    // The old item goes to the pack after the decrement, so that it can use the slot just freed,
    // and before its own slot is overwritten below.
    if (!carried_items[slot].empty())
        unequip_slot(slot, pack_insert(carried_items[slot]));

    carried_items[slot] = item;
    ++equipment_count;
    pack_weight += item.total_weight();
    apply_item_bonuses(item, wearing::put_on);
}

std::string_view wearing_phrase(int slot)
{
    switch (slot) {
    case SLOT_WEAPON: return "You are wielding";
    case SLOT_LIGHT:  return "Your light source is";
    default:          return "You are wearing";
    }
}

/// The cost of -1 keeps any store from stocking the thing.
void feel_curse(object_rec& item)
{
    show_message("Oops! It feels deathly cold!");
    item.known_bits |= KN_CURSE_FELT;
    item.cost = -1;
}

} // namespace

// The answer is a single run, so it relies on a pack ordered by category. A new category between
// these two also needs a case in choose_slot_for.
slot_range wearable_run()
{
    return pack_run(TV_SHOT, TV_RING);
}

void wear_item(int pack_slot)
{
    const std::optional<int> slot = choose_slot_for(carried_items[pack_slot].tval);
    if (!slot)
        return;
    // This refers to the slot and not to the item, so after move_to_equipment it stands for what
    // has just been put on.
    object_rec& worn = carried_items[*slot];
    if (worn.has(IF_CURSED))
        return report_stuck_item(*slot);
    if (!has_room_to_swap(carried_items[pack_slot], worn))
        return show_message("You will have to drop something first.");

    command_free = false;
    move_to_equipment(pack_slot, *slot);
    show_message("%s %s (%c)", wearing_phrase(*slot), objdes(worn), menu_letter(worn_index_of(*slot)));
    if (slot == SLOT_WEAPON)
        hard_to_wield = false; // so that a heavy weapon is remarked on even after another
    burden_check();
    // The curse is noticed once the thing is on. From then on the check above refuses to replace
    // it.
    if (worn.has(IF_CURSED))
        feel_curse(worn);
}

void exchange_weapons()
{
    object_rec& primary = carried_items[SLOT_WEAPON];
    object_rec& spare = carried_items[SLOT_SPARE_WEAPON];
    if (primary.empty() && spare.empty())
        return show_message("But you are wielding no weapons.");
    if (primary.has(IF_CURSED))
        return report_stuck_item(SLOT_WEAPON);

    command_free = false;
    // Both names refer to slots, so from here on spare is the weapon just put away and primary the
    // one now in hand, either of which may be empty. Nothing enters or leaves the equipment, so
    // its count and the weight stay as they are.
    std::swap(primary, spare);
    if (sub_screen() == item_list::equipment)
        refresh_item_subscreen();
    apply_item_bonuses(spare, wearing::taken_off);
    apply_item_bonuses(primary, wearing::put_on);
    show_message(primary.empty() ? "No primary weapon." : "Primary weapon   : " + objdes(primary));
    hard_to_wield = false;
    burden_check();
}

} // namespace zovar
