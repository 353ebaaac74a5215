/*
 * Asks the player for a carried item, then identifies or recharges it in place in carried_items.
 * Backing out of the prompt returns false before anything has changed. A recharge that fails costs
 * the device but still returns true.
 */
#include "magic/item_magic.h"

#include "base/counter.h"
#include "base/random.h"
#include "base/text.h"
#include "character/equipment.h"
#include "items/flavours.h"
#include "items/item_prompt.h"
#include "items/lists.h"
#include "items/naming.h"
#include "items/pack.h"
#include "terminal/messages.h"

namespace zovar {

namespace {

bool survives_recharging(const object_rec& device, int strength)
{
    constexpr int HOPELESS_MARGIN = 18;
    const int margin = strength + MAX_OBJECT_LEVEL - device.level - device.p1;
    // The margin test comes first and keeps the divisor above 0. A margin of 45 leaves a one in 4
    // risk.
    return margin > HOPELESS_MARGIN && !one_in(margin / 10);
}

} // namespace

bool identify_prompt()
{
    const std::optional<int> chosen = ask_carried_item("Item you wish identified?");
    if (!chosen)
        return false;

    // Use the returned slot from here on, as merging stacks may have moved the item.
    const int slot = learn_flavour(*chosen);
    object_rec& item = carried_items[slot];
    make_fully_known(item);
    if (slot < PACK_SLOTS) {
        show_message("%c %s", menu_letter(slot), objdes(item));
    } else {
        sum_equipment_bonuses();
        show_message("%s: %s", slot_use_phrase(slot), objdes(item));
    }
    return true;
}

bool add_charges(int strength)
{
    const slot_range devices = pack_run(TV_STAFF, TV_WAND);
    if (devices.empty()) {
        show_message("You have nothing to recharge.");
        return false;
    }
    const std::optional<int> slot = ask_item_letter("Recharge which item?", devices);
    if (!slot)
        return false;

    object_rec& device = carried_items[*slot];
    if (survives_recharging(device, strength)) {
        // With strength 60 and a device of level 10, 60 / 12 + 1 = 6, so 3 to 8 charges are added.
        add_capped(device.p1, 2 + rand_1_to(strength / (device.level + 2) + 1));
        device.known_bits &= ~(KN_KNOWN | KN_NO_CHARGES);
    } else {
        show_message("There is a bright flash of light.");
        pack_decrement(*slot);
    }
    return true;
}

} // namespace zovar
