/*
 * Holds the equipment of the reference characters as tables and picks the right set. For a depth,
 * the outfit is the row with the greatest from_depth that is not beyond it, copied and given a few
 * potions. The stores' best and the deep outfit stand apart from the rows and are returned by
 * reference. The entries are only recipes: become() turns them into objects, puts on the worn
 * pieces in the order listed and stows the potions in the pack.
 */
#include "duels/outfits.h"

#include <algorithm>
#include <ranges>

namespace zovar::duels {
namespace {

// Powers such as these are added to the flags that the kind has by itself, and replace none of
// them.
constexpr std::uint32_t RESISTANCE = IF_RES_FIRE | IF_RES_ACID | IF_RES_COLD | IF_RES_LIGHTNING;
constexpr std::uint32_t HOLY_AVENGER = IF_SLAY_EVIL | IF_SLAY_UNDEAD | IF_SEE_INVIS;

// The first row is the starting kit, and the second what the starting gold buys. Down to level 20 nearly all
// comes from the stores, the pluses too; ability potions are found from level 25 on, one in three levels.
// clang-format off
const std::vector<outfit> warrior_outfits{
    {1, 0, {{STILETTO}, {SOFT_LEATHER_ARMOUR}, {CLOAK}}},
    {2, 0, {{SMALL_SWORD}, {HARD_LEATHER_ARMOUR}, {CLOAK}, {SMALL_LEATHER_SHIELD}, {HARD_LEATHER_CAP},
            {LEATHER_GLOVES}, {SOFT_LEATHER_SHOES}}},
    {6, 0, {{SMALL_SWORD, 1}, {HARD_STUDDED_LEATHER}, {CLOAK}, {MEDIUM_LEATHER_SHIELD}, {METAL_CAP},
            {GAUNTLETS}, {SOFT_LEATHER_BOOTS}}},
    {10, 0, {{SMALL_SWORD, 2}, {LEATHER_SCALE_MAIL, 1}, {CLOAK, 1}, {SMALL_METAL_SHIELD}, {METAL_CAP, 1},
             {GAUNTLETS}, {HARD_LEATHER_BOOTS}, {RING_OF_PROTECTION, 1}}},
    {15, 0, {{SMALL_SWORD, 4}, {CHAIN_MAIL, 2}, {CLOAK, 2}, {SMALL_METAL_SHIELD, 1}, {METAL_CAP, 2},
             {GAUNTLETS, 1}, {HARD_LEATHER_BOOTS, 1}, {RING_OF_PROTECTION, 2}}},
    {20, 0, {{SMALL_SWORD, 6}, {DOUBLE_CHAIN_MAIL, 3}, {CLOAK, 2}, {LARGE_LEATHER_SHIELD, 2}, {METAL_CAP, 3},
             {GAUNTLETS, 2}, {HARD_LEATHER_BOOTS, 2}, {RING_OF_PROTECTION, 2}, {RING_OF_RESIST_FIRE}}},
    {25, 1, {{SMALL_SWORD, 8}, {BAR_CHAIN_MAIL, 3}, {CLOAK, 3}, {MEDIUM_METAL_SHIELD, 3}, {IRON_HELM, 3},
             {GAUNTLETS, 3}, {HARD_LEATHER_BOOTS, 3}, {RING_OF_RESIST_COLD}, {RING_OF_RESIST_FIRE},
             {AMULET_OF_RESIST_ACID}}},
    {30, 2, {{KATANA, 7}, {BAR_CHAIN_MAIL, 5}, {CLOAK, 4}, {MEDIUM_METAL_SHIELD, 4}, {IRON_HELM, 4},
             {GAUNTLETS, 4, IF_FREE_ACT}, {HARD_LEATHER_BOOTS, 4}, {RING_OF_RESIST_COLD},
             {RING_OF_RESIST_FIRE}, {AMULET_OF_RESIST_ACID}}},
    {35, 4, {{KATANA, 9, IF_SLAY_EVIL}, {BAR_CHAIN_MAIL, 6}, {CLOAK, 5}, {LARGE_METAL_SHIELD, 5},
             {IRON_HELM, 5}, {GAUNTLETS, 5, IF_FREE_ACT}, {HARD_LEATHER_BOOTS, 5}, {RING_OF_RESIST_COLD},
             {RING_OF_RESIST_FIRE}, {AMULET_OF_RESIST_ACID}}},
};

// The rows have the same depths and ability potions as the Warrior's, so the two classes differ
// here only in what they wear. Rows must stay in ascending order of depth, because the search
// takes the first match from the end. A row names at most one piece for a place on the body, but
// up to two rings.
const std::vector<outfit> mage_outfits{
    {1, 0, {{STILETTO}, {CLOAK}}},
    {2, 0, {{STILETTO}, {SOFT_LEATHER_ARMOUR}, {CLOAK}, {SMALL_LEATHER_SHIELD}, {HARD_LEATHER_CAP},
            {LEATHER_GLOVES}, {SOFT_LEATHER_SHOES}}},
    {6, 0, {{FOIL, 1}, {HARD_LEATHER_ARMOUR}, {CLOAK}, {MEDIUM_LEATHER_SHIELD}, {METAL_CAP}, {GAUNTLETS},
            {SOFT_LEATHER_BOOTS}}},
    {10, 0, {{FOIL, 2}, {HARD_STUDDED_LEATHER, 1}, {CLOAK, 1}, {SMALL_METAL_SHIELD}, {METAL_CAP, 1},
             {GAUNTLETS}, {SOFT_LEATHER_BOOTS}, {RING_OF_PROTECTION, 1}}},
    {15, 0, {{FOIL, 4}, {LEATHER_SCALE_MAIL, 2}, {CLOAK, 2}, {SMALL_METAL_SHIELD, 1}, {METAL_CAP, 2},
             {GAUNTLETS, 1}, {HARD_LEATHER_BOOTS, 1}, {RING_OF_PROTECTION, 2}}},
    {20, 0, {{FOIL, 6}, {LEATHER_SCALE_MAIL, 3}, {CLOAK, 2}, {SMALL_METAL_SHIELD, 2}, {METAL_CAP, 3},
             {GAUNTLETS, 2}, {HARD_LEATHER_BOOTS, 2}, {RING_OF_PROTECTION, 2}, {RING_OF_RESIST_FIRE}}},
    {25, 1, {{FOIL, 7}, {CHAIN_MAIL, 3}, {CLOAK, 3}, {SMALL_METAL_SHIELD, 3}, {METAL_CAP, 4},
             {GAUNTLETS, 3}, {HARD_LEATHER_BOOTS, 3}, {RING_OF_RESIST_COLD}, {RING_OF_RESIST_FIRE},
             {AMULET_OF_RESIST_ACID}}},
    {30, 2, {{FOIL, 8}, {CHAIN_MAIL, 5}, {CLOAK, 4}, {MEDIUM_METAL_SHIELD, 4}, {IRON_HELM, 4},
             {GAUNTLETS, 4, IF_FREE_ACT}, {HARD_LEATHER_BOOTS, 4}, {RING_OF_RESIST_COLD},
             {RING_OF_RESIST_FIRE}, {AMULET_OF_RESIST_ACID}}},
    {35, 4, {{RAPIER, 9, IF_SLAY_EVIL}, {CHAIN_MAIL, 6}, {CLOAK, 5}, {MEDIUM_METAL_SHIELD, 5}, {IRON_HELM, 5},
             {GAUNTLETS, 5, IF_FREE_ACT}, {HARD_LEATHER_BOOTS, 5}, {RING_OF_RESIST_COLD},
             {RING_OF_RESIST_FIRE}, {AMULET_OF_RESIST_ACID}}},
};

/// Nothing that heals, so that what a fight costs can be seen.
const std::vector<supply> remedies{{POTION_OF_HEROISM, 1}, {POTION_OF_NEUTRALIZE_POISON, 1}};

// The two shop outfits copy this list when they are initialized, which happens in order of
// definition, so it has to stand above them.
const std::vector<supply> temple_potions{{POTION_OF_CURE_CRITICAL_WOUNDS, 15}, {POTION_OF_HEROISM, 5}};

// No depth is given, as no search goes through the shop outfits. Unlike the rows by depth, they
// hold potions that heal.
const outfit warrior_from_the_shops{
    .worn = {{SMALL_SWORD, 7}, {BAR_CHAIN_MAIL, 4}, {CLOAK, 4}, {SMALL_METAL_SHIELD, 4}, {METAL_CAP, 4},
             {GAUNTLETS, 4}, {SOFT_LEATHER_BOOTS, 4}, {RING_OF_PROTECTION, 2}, {RING_OF_RESIST_FIRE}},
    .potions = temple_potions};

// The same as the Warrior's but for the weapon and the body armour.
const outfit mage_from_the_shops{
    .worn = {{STILETTO, 7}, {CHAIN_MAIL, 4}, {CLOAK, 4}, {SMALL_METAL_SHIELD, 4}, {METAL_CAP, 4},
             {GAUNTLETS, 4}, {SOFT_LEATHER_BOOTS, 4}, {RING_OF_PROTECTION, 2}, {RING_OF_RESIST_FIRE}},
    .potions = temple_potions};

// Shared by both classes. The 25 potions stand for 25 boosts of each of four abilities, 100 in
// all. The plus of the ring of speed goes to its `p1`, not to armour. The six kinds of potion are
// the ones that drink_what_is_needed() reaches for; another kind added here would stay in the pack
// unless the tactics learn to use it.
const outfit either_from_the_deep{
    .ability_potions = 25,
    .worn = {{BASTARD_SWORD, 12, HOLY_AVENGER}, {FULL_PLATE_ARMOUR, 10, RESISTANCE}, {CLOAK, 8},
             {LARGE_METAL_SHIELD, 8}, {STEEL_HELM, 7}, {GAUNTLETS, 7, IF_FREE_ACT}, {HARD_LEATHER_BOOTS, 7},
             {RING_OF_SPEED, 1}, {RING_OF_PROTECTION, 4}},
    .potions = {{POTION_OF_HEALING, 10}, {POTION_OF_CURE_CRITICAL_WOUNDS, 15}, {POTION_OF_HASTE_SELF, 4},
                {POTION_OF_INVULNERABILITY, 3}, {POTION_OF_HEROISM, 5}, {POTION_OF_RESIST_HEAT, 6}}};
// clang-format on

} // namespace

outfit outfit_for_depth(class_id profession, int depth)
{
    // Searched from the deepest row up: depth 27 passes over 35 and 30 and takes the row for 25,
    // while depth 50 takes the one for 35. The depth must be at least 1, or no row matches and
    // there is nothing to dereference.
    auto deepest_first = (profession == WARRIOR ? warrior_outfits : mage_outfits) | std::views::reverse;
    outfit owned =
        *std::ranges::find_if(deepest_first, [depth](const outfit& row) { return row.from_depth <= depth; });
    // The row was copied, so the table keeps its empty list of potions. On the first level the
    // character goes without, as only the starting kit is owned there.
    if (depth > 1)
        owned.potions = remedies;
    return owned;
}

// Any class but the Warrior gets the Mage's outfit. The reference is to a constant that lasts as
// long as the program.
const outfit& shop_outfit(class_id profession)
{
    return profession == WARRIOR ? warrior_from_the_shops : mage_from_the_shops;
}

// Takes no class, since one outfit serves both.
const outfit& deep_outfit()
{
    return either_from_the_deep;
}

} // namespace zovar::duels
