/*
 * Works out what worn items do for the character, and handles taking them off, dropping them and
 * their corrosion by acid. Bonuses take two routes. apply_item_bonuses adds or subtracts one
 * item's share in running totals, so each putting on must be matched by exactly one taking off.
 * sum_equipment_bonuses instead rebuilds the combat values and lent powers from all active
 * equipment, and can be called at any time.
 */
#include "character/equipment.h"

#include "base/counter.h"
#include "base/random.h"
#include "base/text.h"
#include "character/abilities.h"
#include "character/effect_bonuses.h"
#include "items/heavy_weapons.h"
#include "items/naming.h"
#include "items/pack.h"
#include "level/activity.h"
#include "level/floor_objects.h"
#include "terminal/messages.h"
#include "zovar/inventory.h"
#include "zovar/player.h"

#include <algorithm>
#include <ranges>

namespace zovar {
namespace {

constexpr int CURSED_BLINDNESS_TURNS = 1000;
constexpr int CURSED_FEAR_TURNS = 50;

/// A power that the character has while any item with its flag is worn.
struct lent_power {
    std::uint32_t flag = 0;
    bool player_status::* power = nullptr;
};

// sum_lent_powers overwrites every member named here, so a power that also has another source must
// be set again after its loop.
constexpr std::array<lent_power, 11> lent_powers{{
    {IF_SLOW_DIGEST, &player_status::slow_digestion},
    {IF_AGGRAVATE, &player_status::aggravates},
    {IF_TELEPORT, &player_status::random_teleport},
    {IF_REGEN, &player_status::regenerates},
    {IF_RES_FIRE, &player_status::res_fire},
    {IF_RES_ACID, &player_status::res_acid},
    {IF_RES_COLD, &player_status::res_cold},
    {IF_RES_LIGHTNING, &player_status::res_lightning},
    {IF_FREE_ACT, &player_status::free_action},
    {IF_SEE_INVIS, &player_status::sees_invisible},
    {IF_FEATHER, &player_status::feather_fall},
}};

constexpr std::array ARMOUR_SLOTS{SLOT_BODY, SLOT_ARM, SLOT_CLOAK, SLOT_HANDS, SLOT_HEAD, SLOT_FEET};

void add_combat_values(const object_rec& item)
{
    player_misc& misc = player.misc;
    const int to_dam = item.tval == TV_LAUNCHER ? 0 : item.to_dam; // a bow's bonus goes with its missiles
    misc.to_hit += item.to_hit;
    misc.to_dam += to_dam;
    misc.to_ac += item.to_ac;
    misc.base_ac += item.ac;

    // The shown values give away only what the player knows. Armour of 3 with +2 shows as 5 once
    // identified and as 3 before that; if it is cursed and not identified, it adds nothing to the
    // display.
    if (item.is_identified()) {
        misc.shown_to_hit += item.to_hit;
        misc.shown_to_dam += to_dam;
        misc.shown_to_ac += item.to_ac;
        misc.shown_ac += item.ac + item.to_ac;
    } else if (!item.has(IF_CURSED)) {
        misc.shown_ac += item.ac;
    }
}

/// Goes by the state bits: an effect whose counter has only just been set adds its armour when it starts.
int armour_from_effects()
{
    return (has_status(ST_INVULN) ? INVULNERABILITY_BONUS.armour : 0) +
           (has_status(ST_BLESSED) ? BLESSING_BONUS.armour : 0);
}

void sum_combat_values()
{
    player_misc& misc = player.misc;
    // Kept because shown_ac is rebuilt below, and the display is redrawn only if the result
    // differs.
    const int armour_shown_before = misc.shown_ac;

    misc.to_hit = misc.shown_to_hit = hit_bonus_from_stats();
    misc.to_dam = misc.shown_to_dam = damage_bonus_from_strength();
    misc.to_ac = misc.shown_to_ac = armour_bonus_from_dexterity();
    misc.base_ac = armour_from_effects();
    misc.shown_ac = misc.base_ac + misc.to_ac;
    for (const object_rec& item : active_equipment()) {
        if (!item.empty())
            add_combat_values(item);
    }
    // Negative for a weapon that is too heavy: a limit of 150 and a weight of 170 take 20 off the
    // shown bonus.
    if (hard_to_wield)
        misc.shown_to_hit += heaviest_weapon() - carried_items[SLOT_WEAPON].weight;

    if (misc.shown_ac != armour_shown_before)
        set_status(ST_REDRAW_AC);
}

/// What the lent powers add to the food used in a turn.
int appetite_of_powers()
{
    return (player.status.regenerates ? 3 : 0) - (player.status.slow_digestion ? 1 : 0);
}

void sum_lent_powers()
{
    player_status& status = player.status;
    // Digestion is a running total that others may share, so the old powers' part is taken out
    // while their flags still stand, and the new part is put in at the end. Moving this below the
    // loop would subtract the wrong amount.
    status.digestion -= appetite_of_powers();
    status.sustain = {};

    std::uint32_t worn_flags = 0;
    for (const object_rec& item : active_equipment()) {
        worn_flags |= item.flags;
        // For these items `p1` is the number of an ability, counted from 1, and not a bonus.
        if (item.has(IF_SUSTAIN) && item.p1 >= 1 && item.p1 <= std::ssize(status.sustain))
            status.sustain[item.p1 - 1] = true;
    }
    for (const auto& [flag, power] : lent_powers)
        status.*power = (worn_flags & flag) != 0;
    // The loop has just cleared this power if no item lends it, although the timed effect may
    // still be running.
    if (status.see_inv_turns > 0)
        status.sees_invisible = true;

    status.digestion += appetite_of_powers();
}

std::string_view former_use(int slot)
{
    switch (slot) {
    case SLOT_WEAPON:
    case SLOT_SPARE_WEAPON: return "Was wielding ";
    case SLOT_LIGHT:        return "Light source was ";
    default:                return "Was wearing ";
    }
}

} // namespace

void apply_item_bonuses(const object_rec& item, wearing change)
{
    const int amount = item.p1 * static_cast<int>(change);
    for (const ability which : ABILITIES) {
        // Relies on the ability flags being consecutive bits in the order of the abilities, as are
        // the redraw bits below.
        if (item.has(IF_STR << which)) {
            player.stats.equip_mod[which] += amount;
            update_stat(which);
            set_status(ST_REDRAW_STAT << which);
        }
    }
    if (item.has(IF_SEARCH)) {
        player.misc.search_skill += amount;
        player.misc.search_freq -= amount;
    }
    if (item.has(IF_STEALTH))
        player.misc.stealth += amount;
    // A positive change makes the player slower, so a +1 item passes on -1.
    if (item.has(IF_SPEED))
        change_player_speed(-amount);
    // Strikes only when the item is put on. Taking it off does not shorten the blindness, nor the
    // fear below.
    if (item.has(IF_BLINDNESS) && change == wearing::put_on)
        add_capped(player.status.blind_turns, CURSED_BLINDNESS_TURNS);
    if (item.has(IF_TIMID) && change == wearing::put_on)
        add_capped(player.status.fear_turns, CURSED_FEAR_TURNS);
    if (item.has(IF_INFRA))
        player.status.infra_range += amount;
}

void sum_equipment_bonuses()
{
    sum_combat_values();
    sum_lent_powers();
}

void unequip_slot(int slot, std::optional<int> pack_slot)
{
    // A reference into the slot, which must stay filled until the message and the bonuses have
    // made use of it.
    object_rec& item = carried_items[slot];
    --equipment_count;
    pack_weight -= item.total_weight();
    set_status(ST_RECHECK_WEIGHT);

    if (pack_slot)
        show_message("%s%s (%c)", former_use(slot), objdes(item), menu_letter(*pack_slot));
    else
        show_message("%s%s", former_use(slot), objdes(item));

    // A spare weapon lends no bonuses, so there are none to take back.
    if (slot != SLOT_SPARE_WEAPON)
        apply_item_bonuses(item, wearing::taken_off);
    item = {};
}

void drop_to_floor(int slot, portion amount)
{
    const position here = player_position();
    if (cell_at(here).holds_object())
        clear_cell_object(here);
    object_rec& dropped = new_floor_object(here);
    // Copied first, since both ways below remove the item from its slot.
    dropped = carried_items[slot];

    // Equipment is dropped whole, whatever `amount` says.
    if (slot >= PACK_SLOTS)
        return unequip_slot(slot, std::nullopt);
    if (amount == portion::one)
        dropped.number = 1;
    pack_remove(slot, dropped.number);
    show_message("Dropped %s", objdes(dropped));
}

bool corrode_armour()
{
    // Empty slots are left out before the draw, so each worn piece is equally likely.
    auto worn = ARMOUR_SLOTS | std::views::filter([](int slot) { return !carried_items[slot].empty(); });
    if (worn.empty())
        return false;

    const int chosen = rand_below(static_cast<int>(std::ranges::distance(worn)));
    object_rec& piece = carried_items[*std::ranges::next(worn.begin(), chosen)];
    if (piece.has(IF_RES_ACID)) {
        show_message("Your %s resists damage!", objdes(piece, name_form::brief));
        return true;
    }
    // With no protection left the piece takes no damage, and the false tells the caller that the
    // acid was not stopped. A piece of 3 can thus sink to -3 and no further.
    if (piece.ac + piece.to_ac <= 0)
        return false;

    show_message("Your %s is damaged!", objdes(piece, name_form::brief));
    --piece.to_ac;
    sum_equipment_bonuses();
    return true;
}

} // namespace zovar
