/*
 * Holds the fixed data that gives each of six shops its character: its possible owners, the goods
 * it orders in and the categories it buys, with a table that adjusts prices by race. The per-shop
 * tables share one order, from general store to magic shop, and a store number indexes them
 * directly, so reordering one means reordering all. The owner table runs through that order three
 * times, which gives each shop three candidates. Everything is built at compile time and never
 * changes; the one function here only looks up the private buying lists.
 */
#include "catalogue/stores.h"

#include <algorithm>
#include <span>

namespace zovar {

// clang-format off
constexpr std::array<store_owner, STORE_OWNER_COUNT> store_owners{{
    {.title_line = "Harvo the Honest       (Human)      General Store",
     .purse = 250, .max_markup = 175, .min_markup = 108, .haggle_pct = 4, .race = HUMAN, .insult_limit = 12},
    {.title_line = "Mauglin the Grumpy     (Dwarf)      Armory",
     .purse = 32000, .max_markup = 200, .min_markup = 112, .haggle_pct = 4, .race = DWARF, .insult_limit = 5},
    {.title_line = "Arndal Beast-Slayer    (Half-Elf)   Weaponsmith",
     .purse = 10000, .max_markup = 185, .min_markup = 110, .haggle_pct = 5, .race = HALF_ELF, .insult_limit = 8},
    {.title_line = "Hardblow the Humble    (Human)      Temple",
     .purse = 3500, .max_markup = 175, .min_markup = 109, .haggle_pct = 6, .race = HUMAN, .insult_limit = 15},
    {.title_line = "Ga-nat the Greedy      (Gnome)      Alchemist",
     .purse = 12000, .max_markup = 220, .min_markup = 115, .haggle_pct = 4, .race = GNOME, .insult_limit = 9},
    {.title_line = "Miralth Starshine      (Elf)        Magic Shop",
     .purse = 32000, .max_markup = 175, .min_markup = 110, .haggle_pct = 5, .race = ELF, .insult_limit = 11},

    {.title_line = "Yorb the Friendly      (Halfling)   General Store",
     .purse = 200, .max_markup = 170, .min_markup = 108, .haggle_pct = 5, .race = HALFLING, .insult_limit = 15},
    {.title_line = "Darg-Low the Grim      (Human)      Armory",
     .purse = 10000, .max_markup = 190, .min_markup = 111, .haggle_pct = 4, .race = HUMAN, .insult_limit = 9},
    {.title_line = "Oglign Dragon-Slayer   (Dwarf)      Weaponsmith",
     .purse = 32000, .max_markup = 195, .min_markup = 112, .haggle_pct = 4, .race = DWARF, .insult_limit = 8},
    {.title_line = "Torvek the Paladin     (Human)      Temple",
     .purse = 5000, .max_markup = 185, .min_markup = 110, .haggle_pct = 5, .race = HUMAN, .insult_limit = 23},
    {.title_line = "Pildor the Chemist     (Half-Elf)   Alchemist",
     .purse = 10000, .max_markup = 190, .min_markup = 111, .haggle_pct = 5, .race = HALF_ELF, .insult_limit = 8},
    {.title_line = "Burrok the Great!      (Gnome)      Magic Shop",
     .purse = 20000, .max_markup = 215, .min_markup = 113, .haggle_pct = 6, .race = GNOME, .insult_limit = 10},

    {.title_line = "Lyar-el the Comely     (Elf)        General Store",
     .purse = 300, .max_markup = 165, .min_markup = 107, .haggle_pct = 6, .race = ELF, .insult_limit = 18},
    {.title_line = "Mauglim the Horrible   (Half-Orc)   Armory",
     .purse = 3000, .max_markup = 200, .min_markup = 113, .haggle_pct = 5, .race = HALF_ORC, .insult_limit = 9},
    {.title_line = "Ithyl-Mak the Beastly  (Half-Troll) Weaponsmith",
     .purse = 3000, .max_markup = 210, .min_markup = 115, .haggle_pct = 6, .race = HALF_TROLL, .insult_limit = 8},
    {.title_line = "Delilah the Pure       (Half-Elf)   Temple",
     .purse = 25000, .max_markup = 180, .min_markup = 107, .haggle_pct = 6, .race = HALF_ELF, .insult_limit = 20},
    {.title_line = "Wizzle the Chaotic     (Halfling)   Alchemist",
     .purse = 10000, .max_markup = 190, .min_markup = 110, .haggle_pct = 6, .race = HALFLING, .insult_limit = 8},
    {.title_line = "Inglorian the Mage     (Human?)     Magic Shop",
     .purse = 32000, .max_markup = 200, .min_markup = 110, .haggle_pct = 7, .race = HUMAN, .insult_limit = 10},
}};

// Rows and columns both follow race_id, so a new race needs a row and a column in the same
// position. The table is not symmetric: a Dwarf owner puts 125 percent on a Half-Orc, but a
// Half-Orc owner puts 130 on a Dwarf. Owners are not always kindest to their own kind either,
// since a Half-Troll charges another Half-Troll 110, the same as a Human. Entries must stay at or
// below 255 to fit the byte they are stored in.
constexpr std::array<std::array<std::uint8_t, RACE_COUNT>, RACE_COUNT> race_price_pct{{
    {100, 105, 105, 110, 113, 115, 120, 125}, // Human
    {110, 100, 100, 105, 110, 120, 125, 130}, // Half-Elf
    {110, 105, 100, 105, 110, 120, 125, 130}, // Elf
    {115, 110, 105,  95, 105, 110, 115, 130}, // Halfling
    {115, 115, 110, 105,  95, 110, 115, 130}, // Gnome
    {115, 120, 120, 110, 110,  95, 125, 135}, // Dwarf
    {115, 120, 125, 115, 115, 130, 110, 115}, // Half-Orc
    {110, 115, 115, 110, 110, 130, 110, 110}, // Half-Troll
}};

// Repeats are deliberate weights, not slips: in the general store the wooden torch fills three of
// the 26 places and the brass lantern one. To make a kind rarer, give one of its places to
// something else. A row with more than 26 entries does not compile, but a shorter one does, and
// its tail is filled with value-initialised ids, so count the entries after an edit.
constexpr std::array<stock_list, STORE_COUNT> shop_stock_kinds{{
    // General Store
    {STORE_FLASK_OF_OIL, STORE_WOODEN_TORCH, STORE_BRASS_LANTERN, IRON_SPIKE, IRON_SPIKE,
     STORE_WOODEN_TORCH, CLOAK, STORE_FLASK_OF_OIL, STORE_WOODEN_TORCH, SHOVEL, PICK, FINE_WINE, FINE_ALE,
     BEEF_JERKY, BEEF_JERKY, HARD_BISCUIT, HARD_BISCUIT, HARD_BISCUIT, STORE_RATION_OF_FOOD,
     STORE_RATION_OF_FOOD, STORE_RATION_OF_FOOD, STORE_RATION_OF_FOOD, STORE_RATION_OF_FOOD,
     STORE_RATION_OF_FOOD, STORE_RATION_OF_FOOD, STORE_RATION_OF_FOOD},
    // Armory
    {SOFT_LEATHER_CAP, HARD_LEATHER_CAP, METAL_CAP, HARD_LEATHER_RING_MAIL, SOFT_LEATHER_ARMOUR,
     SOFT_STUDDED_LEATHER, HARD_LEATHER_ARMOUR, HARD_STUDDED_LEATHER, LEATHER_SCALE_MAIL, METAL_SCALE_MAIL,
     CHAIN_MAIL, DOUBLE_CHAIN_MAIL, BAR_CHAIN_MAIL, LEATHER_GLOVES, GAUNTLETS, SMALL_LEATHER_SHIELD,
     MEDIUM_LEATHER_SHIELD, SMALL_METAL_SHIELD, SOFT_LEATHER_ARMOUR, SOFT_STUDDED_LEATHER, LEATHER_GLOVES,
     GAUNTLETS, SOFT_LEATHER_SHOES, SOFT_LEATHER_BOOTS, HARD_LEATHER_CAP, METAL_CAP},
    // Weapon Smiths
    {MISERICORDE, STILETTO, BASTARD_SWORD, BROADSWORD, LONGSWORD, SMALL_SWORD, MORNINGSTAR, MACE,
     WAR_HAMMER, HALBERD, PIKE, SPEAR, BROAD_AXE, SHORT_BOW, LONG_BOW, LIGHT_CROSSBOW, SLING, ARROW, BOLT,
     IRON_SHOT, MISERICORDE, STILETTO, ARROW, IRON_SHOT, ARROW, IRON_SHOT},
    // Temple
    {BEGINNERS_HANDBOOK, WORDS_OF_WISDOM, CHANTS_AND_BLESSINGS, EXORCISMS_AND_DISPELLINGS,
     SCROLL_OF_REMOVE_CURSE, SCROLL_OF_REMOVE_CURSE, POTION_OF_RESTORE_WISDOM, POTION_OF_CURE_LIGHT_WOUNDS,
     POTION_OF_CURE_SERIOUS_WOUNDS, POTION_OF_CURE_CRITICAL_WOUNDS, STORE_POTION_OF_HEROISM,
     STORE_POTION_OF_BOLDNESS, MORNINGSTAR, MACE, WAR_HAMMER, POTION_OF_RESTORE_LIFE_LEVELS,
     STORE_SCROLL_OF_BLESSING, STORE_SCROLL_OF_WORD_OF_RECALL, POTION_OF_NEUTRALIZE_POISON,
     POTION_OF_CURE_LIGHT_WOUNDS, POTION_OF_CURE_LIGHT_WOUNDS, POTION_OF_CURE_SERIOUS_WOUNDS,
     POTION_OF_CURE_SERIOUS_WOUNDS, POTION_OF_CURE_CRITICAL_WOUNDS, WORDS_OF_WISDOM,
     STORE_SCROLL_OF_WORD_OF_RECALL},
    // Alchemy Shop
    {SCROLL_OF_ENCHANT_WEAPON_TO_HIT, SCROLL_OF_ENCHANT_WEAPON_TO_DAM, SCROLL_OF_ENCHANT_ARMOUR,
     STORE_SCROLL_OF_IDENTIFY, STORE_SCROLL_OF_IDENTIFY, STORE_SCROLL_OF_LIGHT, STORE_SCROLL_OF_PHASE_DOOR,
     STORE_SCROLL_OF_MAGIC_MAPPING, STORE_SCROLL_OF_TREASURE_DETECTION, STORE_SCROLL_OF_OBJECT_DETECTION,
     STORE_SCROLL_OF_DETECT_INVISIBLE, SCROLL_OF_RECHARGING, POTION_OF_RESTORE_STRENGTH,
     POTION_OF_RESTORE_INTELLIGENCE, POTION_OF_RESTORE_CHARISMA, POTION_OF_RESTORE_DEXTERITY,
     POTION_OF_RESTORE_CONSTITUTION, STORE_SCROLL_OF_LIGHT, STORE_SCROLL_OF_PHASE_DOOR,
     STORE_SCROLL_OF_MAGIC_MAPPING, STORE_SCROLL_OF_TREASURE_DETECTION, STORE_SCROLL_OF_OBJECT_DETECTION,
     STORE_SCROLL_OF_WORD_OF_RECALL, STORE_POTION_OF_SLOW_POISON, STORE_SCROLL_OF_WORD_OF_RECALL,
     STORE_SCROLL_OF_WORD_OF_RECALL},
    // Magic Shop
    {BEGINNERS_MAGICK, RING_OF_RESIST_COLD, RING_OF_FEATHER_FALLING, RING_OF_PROTECTION, AMULET_OF_CHARISMA,
     AMULET_OF_SLOW_DIGESTION, AMULET_OF_RESIST_ACID, RING_OF_RESIST_FIRE, MAGICK_I, MAGICK_II, MAGICK_II,
     MAGES_GUIDE_TO_POWER, WAND_OF_LIGHT, WAND_OF_LIGHTNING_BOLTS, WAND_OF_MAGIC_MISSILE, WAND_OF_DISARMING,
     WAND_OF_LIGHTNING_BALLS, WAND_OF_WONDER, STAFF_OF_LIGHT, STAFF_OF_DOOR_STAIR_LOCATION,
     STAFF_OF_TRAP_LOCATION, STAFF_OF_DETECT_INVISIBLE, WAND_OF_LIGHT, WAND_OF_STINKING_CLOUD, MAGICK_I,
     WAND_OF_MAGIC_MISSILE},
}};
// clang-format on

// A haggle needs room to move in.
static_assert(std::ranges::all_of(store_owners, [](const store_owner& owner) {
    // Checked while compiling, so an owner row that breaks either bound stops the build. Both
    // comparisons are strict: a lowest markup of exactly 100 is refused, and so is one equal to
    // the highest. The closest pair at present is 107 and 165.
    return owner.min_markup > 100 && owner.min_markup < owner.max_markup;
}));

namespace {

// The array sizes of these lists are deduced, so a category can be added without changing a count
// elsewhere. Order within a list has no effect, as the lookup only counts matches.
constexpr std::array store_buys_general{TV_SPIKE, TV_LIGHT, TV_DIGGER, TV_BOOTS, TV_CLOAK, TV_FLASK, TV_FOOD};
// Boots are in the general store's list too; a category may belong to several shops.
constexpr std::array store_buys_armour{TV_BOOTS,  TV_GLOVES,      TV_HELM,
                                       TV_SHIELD, TV_HARD_ARMOUR, TV_SOFT_ARMOUR};
// Ammunition and launchers are separate categories from the hand weapons, so each has to be named
// for the shop to take it.
constexpr std::array store_buys_weapons{TV_SHOT,   TV_BOLT,    TV_ARROW, TV_LAUNCHER,
                                        TV_HAFTED, TV_POLEARM, TV_SWORD};
// Hafted weapons are the one weapon category taken here; swords and polearms are turned away.
// Prayer books are bought by this shop alone.
constexpr std::array store_buys_temple{TV_HAFTED,   TV_SCROLL_1, TV_SCROLL_2,
                                       TV_POTION_1, TV_POTION_2, TV_PRAYER_BOOK};
// Scrolls and potions are each split over two categories, and every list that has one half has the
// other. Dropping one would make a shop refuse part of its own trade. All four of these are also
// bought by the temple and the magic shop.
constexpr std::array store_buys_alchemy{TV_SCROLL_1, TV_SCROLL_2, TV_POTION_1, TV_POTION_2};
// Magic books are bought only here, as prayer books are only at the temple.
constexpr std::array store_buys_magic{TV_AMULET,   TV_RING,     TV_STAFF,    TV_WAND,      TV_SCROLL_1,
                                      TV_SCROLL_2, TV_POTION_1, TV_POTION_2, TV_MAGIC_BOOK};

// Spans let lists of different lengths sit in one table. They refer to the arrays above, which
// have static storage, so they stay valid for the whole run. The order must match store_id. A shop
// left off the end would get an empty span and buy nothing, with no error from the compiler.
constexpr std::array<std::span<const object_category>, STORE_COUNT> categories_bought{
    store_buys_general, store_buys_armour,  store_buys_weapons,
    store_buys_temple,  store_buys_alchemy, store_buys_magic};

} // namespace

// Judges by category alone; the item's worth, the owner's purse and the room left in the shop play
// no part, so a caller must check those separately. For the temple, TV_HAFTED gives true and
// TV_SWORD gives false.
bool shop_will_buy(store_id store, object_category category)
{
    // The index is not checked, so the store must be one of the STORE_COUNT shops. A category that
    // is in no list simply counts zero.
    return std::ranges::count(categories_bought[store], category) > 0;
}

} // namespace zovar
