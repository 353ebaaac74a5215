#include "items/gear_magic.h"

#include "base/random.h"
#include "items/special_names.h"

namespace zovar {
namespace {

/// Weapons and missiles earn a name half as often again as armour.
bool earns_weapon_name(const magic_odds& odds)
{
    return percent_chance(odds.special * 3 / 2);
}

void curse(object_rec& item)
{
    item.flags |= IF_CURSED;
    item.cost = 0;
}

bool is_crown(const object_rec& helm)
{
    return helm.kind >= SILVER_CROWN && helm.kind <= JEWEL_ENCRUSTED_CROWN;
}

void roll_slaying_gloves(object_rec& gloves)
{
    constexpr int GOLD_PER_GLOVE_BONUS = 250;
    gloves.to_hit += rand_1_to(3) + 1;
    gloves.to_dam += rand_1_to(3) + 1;
    gloves.cost += (gloves.to_hit + gloves.to_dam) * GOLD_PER_GLOVE_BONUS;
}

void roll_good_cloak(object_rec& cloak, const magic_odds& odds)
{
    if (!percent_chance(odds.special)) {
        cloak.to_ac += odds.bonus(1, 20);
    } else if (one_in(2)) {
        cloak.to_ac += odds.bonus(2, 40);
        give_name(cloak, CLOAK_OF_PROTECTION);
    } else {
        cloak.to_ac += odds.bonus(1, 20);
        give_name(cloak, CLOAK_OF_STEALTH);
    }
}

void roll_cursed_cloak(object_rec& cloak, const magic_odds& odds)
{
    give_random_name(cloak, CURSED_CLOAK_NAMES);
    if (cloak.suffix == SFX_OF_IRRITATION) {
        cloak.to_ac -= odds.bonus(1, 10);
        cloak.to_hit -= odds.bonus(1, 10);
        cloak.to_dam -= odds.bonus(1, 10);
    } else if (cloak.suffix == SFX_OF_VULNERABILITY) {
        cloak.to_ac -= object_bonus(10, 100, odds.level + 50);
    } else {
        cloak.to_ac -= odds.bonus(1, 10);
        cloak.to_hit -= object_bonus(2, 40, odds.level + 10);
        cloak.to_dam -= object_bonus(2, 40, odds.level + 10);
    }
    curse(cloak);
}

} // namespace

void roll_ammunition(object_rec& missile, const magic_odds& odds)
{
    missile.known_bits |= KN_ALWAYS_BONUS;
    if (percent_chance(odds.good)) {
        missile.to_hit += odds.bonus(1, 35);
        missile.to_dam += odds.bonus(1, 35);
        if (earns_weapon_name(odds))
            give_random_name(missile, MISSILE_NAMES);
    } else if (percent_chance(odds.cursed)) {
        missile.to_hit -= odds.bonus(5, 55);
        missile.to_dam -= odds.bonus(5, 55);
        curse(missile);
    }
}

void roll_launcher(object_rec& launcher, const magic_odds& odds)
{
    launcher.known_bits |= KN_ALWAYS_BONUS;
    if (percent_chance(odds.good)) {
        launcher.to_hit += odds.bonus(1, 30);
        launcher.to_dam += odds.bonus(1, 20);
    } else if (percent_chance(odds.cursed)) {
        launcher.to_hit -= odds.bonus(1, 50);
        launcher.to_dam -= odds.bonus(1, 30);
        curse(launcher);
    }
}

void roll_weapon(object_rec& weapon, const magic_odds& odds)
{
    // The damage bonus grows with the dice, or a dagger's many blows would beat every great sword.
    const int might = weapon.damage.maximum();
    const int damage_level = might * odds.level / 10;

    weapon.known_bits |= KN_ALWAYS_BONUS;
    if (percent_chance(odds.good)) {
        weapon.to_hit += odds.bonus(0, 40);
        weapon.to_dam += object_bonus(0, 4 * might, damage_level);
        if (earns_weapon_name(odds))
            give_random_name(weapon, WEAPON_NAMES);
    } else if (percent_chance(odds.cursed)) {
        weapon.to_hit -= odds.bonus(1, 55);
        weapon.to_dam -= object_bonus(1, might * 11 / 2, damage_level);
        curse(weapon);
    }
}

void roll_digger(object_rec& digger, const magic_odds& odds)
{
    digger.known_bits |= KN_ALWAYS_BONUS;
    if (!percent_chance(odds.good))
        return;
    if (rand_1_to(3) < 3) {
        digger.p1 += odds.bonus(0, 25);
    } else {
        digger.p1 = static_cast<std::int16_t>(-odds.bonus(1, 30));
        curse(digger);
    }
}

void roll_boots(object_rec& boots, const magic_odds& odds)
{
    constexpr int GREAT_MASS_FACTOR = 5;
    if (percent_chance(odds.good)) {
        boots.to_ac += odds.bonus(1, 20);
        if (percent_chance(odds.special))
            give_random_name(boots, BOOT_NAMES);
    } else if (percent_chance(odds.cursed)) {
        give_random_name(boots, CURSED_BOOT_NAMES);
        if (boots.suffix == SFX_OF_GREAT_MASS)
            boots.weight *= GREAT_MASS_FACTOR;
        boots.to_ac -= odds.bonus(2, 45);
        curse(boots);
    }
}

void roll_gloves(object_rec& gloves, const magic_odds& odds)
{
    if (percent_chance(odds.good)) {
        gloves.to_ac += odds.bonus(1, 20);
        if (percent_chance(odds.special))
            give_random_name(gloves, GLOVE_NAMES);
        if (gloves.suffix == SFX_OF_SLAYING)
            roll_slaying_gloves(gloves);
    } else if (percent_chance(odds.cursed)) {
        if (percent_chance(odds.special)) {
            give_random_name(gloves, CURSED_GLOVE_NAMES);
            gloves.p1 -= odds.bonus(1, 10);
        }
        gloves.to_ac -= odds.bonus(1, 40);
        curse(gloves);
    }
}

void roll_cloak(object_rec& cloak, const magic_odds& odds)
{
    if (percent_chance(odds.good))
        roll_good_cloak(cloak, odds);
    else if (percent_chance(odds.cursed))
        roll_cursed_cloak(cloak, odds);
}

void roll_helm(object_rec& helm, magic_odds odds)
{
    constexpr int GOLD_PER_PERCENT = 100; // the dearer a crown, the likelier it is to be magical
    std::span<const special_name> names = HELM_NAMES;
    if (is_crown(helm)) {
        names = CROWN_NAMES;
        odds.good += helm.cost / GOLD_PER_PERCENT;
        odds.special *= 2;
    }

    if (percent_chance(odds.good)) {
        helm.to_ac += odds.bonus(1, 20);
        if (percent_chance(odds.special))
            give_random_name(helm, names);
    } else if (percent_chance(odds.cursed)) {
        helm.to_ac -= odds.bonus(1, 45);
        if (percent_chance(odds.special))
            give_random_name(helm, CURSED_HELM_NAMES);
        curse(helm);
    }
}

void roll_armour(object_rec& armour, const magic_odds& odds)
{
    if (percent_chance(odds.good)) {
        armour.to_ac += odds.bonus(1, 30);
        if (percent_chance(odds.special))
            give_random_name(armour, ARMOUR_NAMES);
    } else if (percent_chance(odds.cursed)) {
        armour.to_ac -= odds.bonus(1, 40);
        curse(armour);
    }
}

} // namespace zovar
