/*
 * Keeps the effects of weight up to date. burden_check compares the weapon and the load with what
 * was last applied, held in hard_to_wield and pack_slowdown, and acts only on a difference, so
 * repeated calls change nothing.
 */
#include "character/burden.h"

#include "character/equipment.h"
#include "items/heavy_weapons.h"
#include "level/activity.h"
#include "terminal/messages.h"
#include "zovar/inventory.h"
#include "zovar/player.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr int CAPACITY_PER_STRENGTH = 130;
constexpr int MAX_CAPACITY = 3000;

void check_weapon_weight()
{
    const object_rec& weapon = carried_items[SLOT_WEAPON];
    const bool too_heavy = !weapon.empty() && too_heavy_to_wield(weapon);
    if (too_heavy == hard_to_wield)
        return;

    if (too_heavy)
        show_message("You have trouble wielding such a heavy weapon.");
    else if (!weapon.empty())
        show_message("You are strong enough to wield your weapon.");
    // Set before the summing, which reads it.
    hard_to_wield = too_heavy;
    sum_equipment_bonuses();
}

void check_load()
{
    const int slowdown = slowdown_for_weight(pack_weight);
    if (slowdown == pack_slowdown)
        return;

    show_message(slowdown > pack_slowdown ? "Your pack is so heavy that it slows you down."
                                          : "You move more easily under the weight of your pack.");
    // Passes on only the difference: from 1 to 3 adds 2.
    change_player_speed(slowdown - pack_slowdown);
    pack_slowdown = slowdown;
}

} // namespace

int carrying_capacity()
{
    return std::min(effective_score(STR) * CAPACITY_PER_STRENGTH + player.misc.body_weight, MAX_CAPACITY);
}

int slowdown_for_weight(int weight)
{
    // The 1 lets a load of exactly the capacity go free: with 1500, the slowdown starts at 1501.
    return std::max(weight, 0) / (carrying_capacity() + 1);
}

void burden_check()
{
    check_weapon_weight();
    check_load();
    clear_status(ST_RECHECK_WEIGHT);
}

} // namespace zovar
