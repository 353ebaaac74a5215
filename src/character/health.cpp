/*
 * Changes the player's hit points and deals out the harm done by elements and corrosive gas.
 * Damage ends in hurt_player, which also records a death. Most elements first have their damage
 * reduced by resistance or armour, then hurt the player, then threaten the pack; poison gas
 * instead leaves the pack alone and lengthens the poisoning.
 */
#include "character/health.h"

#include "base/bands.h"
#include "base/counter.h"
#include "base/random.h"
#include "character/equipment.h"
#include "items/fragility.h"
#include "terminal/messages.h"
#include "view/sidebar.h"
#include "zovar/game.h"
#include "zovar/player.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr bands<std::string_view> relief_by_amount{
    {0, "You feel a little better."},
    {5, "You feel better."},
    {15, "You feel much better."},
    {35, "You feel very good."},
};

/// What an element does to the things in the pack.
struct pack_hazard {
    item_test destroys = item_hurt_by_nothing;
    int percent = 0;
    std::string_view sign{};
};

constexpr pack_hazard SPARKS{item_hurt_by_lightning, 3, "There are sparks coming from your pack!"};
constexpr pack_hazard ACID{item_hurt_by_acid, 3, "There is an acrid smell coming from your pack!"};
constexpr pack_hazard FROST{item_hurt_by_frost, 5, "Something shatters inside your pack!"};
constexpr pack_hazard FLAMES{item_hurt_by_fire, 3, "There is smoke coming from your pack!"};
constexpr pack_hazard CORROSIVE_GAS{item_hurt_by_gas, 5, "There is an acrid smell coming from your pack."};

constexpr dice CORROSIVE_GAS_DAMAGE{1, 8};
constexpr int BASE_GAS_POISON_TURNS = 12;

void expose_pack(const pack_hazard& hazard)
{
    if (ruin_pack_items(hazard.destroys, hazard.percent) > 0)
        show_message(hazard.sign);
}

/// A worn resistance lets a third of the damage through, and so does a timed one.
int resisted(int damage, bool worn, int timed_turns = 0)
{
    // The two multiply: 90 becomes 30 with either and 10 with both. Fractions are dropped, so
    // small damage can vanish.
    return damage / (worn ? 3 : 1) / (timed_turns > 0 ? 3 : 1);
}

int acid_let_through(int damage)
{
    // Called once and remembered, because it wears the armour down. From 80 damage, the armour
    // alone lets 40 through, the resistance alone 26, and both together 20.
    const bool armour_took_it = corrode_armour();
    return damage / (1 + (armour_took_it ? 1 : 0) + (player.status.res_acid ? 2 : 0));
}

void breathe_poison(int damage, std::string_view cause)
{
    hurt_player(damage, cause);
    // Added even if invulnerability held off the damage. 20 damage brings 13 to 32 turns; the
    // least of 1 keeps the die valid when there was none.
    add_capped(player.status.poison_turns, BASE_GAS_POISON_TURNS + rand_1_to(std::max(damage, 1)));
}

} // namespace

void hurt_player(int damage, std::string_view cause)
{
    if (player.status.invuln_turns <= 0)
        add_capped(player.misc.hp, -damage);
    // A player with exactly 0 hit points is still alive.
    if (player.misc.hp >= 0)
        return sidebar_hp();

    // A later blow must not replace the first cause of death.
    if (!death_flag) {
        death_flag = true;
        death_cause = cause;
        has_won = false;
    }
    leave_level = true;
}

bool heal_wounds(int amount)
{
    player_misc& misc = player.misc;
    if (misc.hp >= misc.max_hp)
        return false;

    add_capped(misc.hp, amount);
    if (misc.hp > misc.max_hp) {
        misc.hp = misc.max_hp;
        misc.hp_frac = 0;
    }
    sidebar_hp();
    // Goes by the amount offered, not by what was healed: 15 offered for a single missing point
    // still feels much better.
    show_message(relief_by_amount(amount));
    return true;
}

void element_strikes_player(element_type element, int damage, std::string_view cause)
{
    const player_status& status = player.status;
    const auto strike = [cause](int let_through, const pack_hazard& hazard) {
        hurt_player(let_through, cause);
        expose_pack(hazard);
    };

    switch (element) {
    case EL_LIGHTNING:  return strike(resisted(damage, status.res_lightning), SPARKS);
    case EL_ACID:       return strike(acid_let_through(damage), ACID);
    case EL_FROST:      return strike(resisted(damage, status.res_cold, status.cold_res_turns), FROST);
    case EL_FIRE:       return strike(resisted(damage, status.res_fire, status.heat_res_turns), FLAMES);
    case EL_POISON_GAS: return breathe_poison(damage, cause);
    case EL_MISSILE:
    case EL_HOLY_ORB:   return;
    }
}

void acid_gas_damage(std::string_view cause)
{
    // Armour that resists or is damaged spares the player entirely.
    if (!corrode_armour())
        hurt_player(dice_total(CORROSIVE_GAS_DAMAGE), cause);
    expose_pack(CORROSIVE_GAS);
}

} // namespace zovar
