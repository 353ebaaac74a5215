/*
 * Carries out the player's armed or bare-handed attack. handling_of settles the number of blows
 * and the to-hit adjustment once, then each blow rolls to hit, rolls damage and lands through
 * land_blow. The loop stops at a kill, because the slot may then belong to another creature.
 * land_blow is shared with bashing, so the death message and level check are the same for both.
 */
#include "combat/melee.h"

#include "base/bands.h"
#include "base/random.h"
#include "character/advancement.h"
#include "character/equipment.h"
#include "combat/attack_rolls.h"
#include "combat/creature_damage.h"
#include "combat/creature_names.h"
#include "combat/glowing_hands.h"
#include "items/heavy_weapons.h"
#include "terminal/messages.h"
#include "zovar/inventory.h"
#include "zovar/level.h"

#include <algorithm>

namespace zovar {
namespace {

/// The rows go by strength over the weapon's weight in pounds, the columns by dexterity.
// clang-format off
constexpr bands<std::array<int, 6>> blow_count_table{
    {0, {1, 1, 1, 1, 1, 1}},
    {2, {1, 1, 1, 1, 2, 2}},
    {3, {1, 1, 1, 2, 2, 3}},
    {4, {1, 1, 2, 2, 3, 3}},
    {5, {1, 2, 2, 3, 3, 4}},
    {7, {1, 2, 2, 3, 4, 4}},
    {9, {2, 2, 3, 3, 4, 4}},
};
// clang-format on
constexpr ability_bands column_from_dexterity{{3, 0}, {10, 1}, {19, 2}, {68, 3}, {108, 4}, {118, 5}};

/// What a weapon allows in the character's hands.
struct handling {
    int blows = 1;
    int plus = 0;
};

constexpr handling BARE_HANDS{.blows = 2, .plus = -3};

handling handling_of(const object_rec& weapon)
{
    if (weapon.empty())
        return BARE_HANDS;
    // Each unit of weight beyond what the character can manage costs one point to hit, and leaves
    // a single blow whatever the dexterity.
    if (const int excess = weapon.weight - heaviest_weapon(); excess > 0)
        return {.blows = 1, .plus = -excess};
    if (weapon.is_missile())
        return {.blows = 1};

    // Weights are in tenths of a pound, hence the factor of 10. Strength 18 with a weight of 60
    // gives 3, and dexterity 70 picks column 3 of that row: 2 blows. The lower bound of 1 avoids
    // dividing by zero.
    const int lightness = effective_score(STR) * 10 / std::max<int>(weapon.weight, 1);
    return {.blows = blow_count_table(lightness)[column_from_dexterity(effective_score(DEX))]};
}

int roll_weapon_damage(const object_rec& weapon, int plus, const monster_rec& creature)
{
    if (weapon.empty())
        return roll_critical(1, 0, dice_total({1, 1}), GAIN_MELEE);
    // The slay multiplies the dice before the critical does: 8 against evil becomes 16, and a good
    // hit makes that 37. The player's own damage bonus is added by the caller afterwards, so it is
    // never multiplied.
    const int damage = slay_damage(weapon, dice_total(weapon.damage), creature.race);
    return roll_critical(weapon.weight, plus, damage, GAIN_MELEE);
}

/// An arrow or a spike that is used as a weapon stays in the wound.
void use_up_wielded_missile(object_rec& missiles)
{
    --missiles.number;
    pack_weight -= missiles.weight;
    set_status(ST_RECHECK_WEIGHT);
    if (missiles.number > 0)
        return;

    --equipment_count;
    // The bonuses have to be taken off while the record still describes the item; the next line
    // wipes it.
    apply_item_bonuses(missiles, wearing::taken_off);
    missiles = {};
    sum_equipment_bonuses();
}

} // namespace

void strike_creature(position at)
{
    const int slot = cell_at(at).creature;
    monster_rec& creature = monster_list[slot];
    // Even a miss wakes the creature.
    creature.sleep = 0;
    const std::string name = creature_name(creature);

    object_rec& weapon = carried_items[SLOT_WEAPON];
    const handling grip = handling_of(weapon);
    const int plus = grip.plus + player.misc.to_hit;

    bool slain = false;
    for (int blow = 0; blow < grip.blows && !slain; ++blow) {
        if (!roll_to_hit_creature(creature, player.misc.fight_skill, plus, GAIN_MELEE)) {
            show_message("You miss %s.", name);
            continue;
        }
        show_message("You hit %s.", name);
        const int damage = roll_weapon_damage(weapon, plus, creature) + player.misc.to_dam;
        // Comes before the damage, while the creature is sure to be in its slot still.
        discharge_glowing_hands(creature, name, striker::the_player);
        slain = land_blow(slot, damage, name);
        // A missile used as a weapon allows one blow only, so the loop never goes on with a slot
        // that this has emptied.
        if (weapon.is_missile())
            use_up_wielded_missile(weapon);
    }
}

bool land_blow(int slot, int damage, std::string_view name)
{
    // Negative damage would heal the creature, so a poor blow counts as 0.
    if (!hurt_creature(slot, std::max(damage, 0)))
        return false;
    show_message("You have slain %s.", name);
    advance_levels();
    return true;
}

} // namespace zovar
