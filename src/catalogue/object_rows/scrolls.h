/*
 * Lists scrolls and books, and packs what each one does into its `flags` at compile time. A
 * scroll's effect becomes one bit through `effects`, which takes the effect's number modulo 32; a
 * book's spells become a run of bits through `spells`. The same mask can therefore mean different
 * things in different categories, and flags have to be read together with the `tval`. Scroll
 * subvals run from 64 to 93 in the first table and from 94 to 103 in the second, while both kinds
 * of book start again at 64. Weight comes from the family throughout.
 */
#pragma once

#include "catalogue/object_rows/row.h"
#include "zovar/effects.h"

// Scrolls, and the books that hold spells and prayers.
namespace zovar {

// clang-format off
inline constexpr object_family SCROLL_1_ROWS{
    {.tval = TV_SCROLL_1, .tchar = '?', .weight = 5}, {
    {SCROLL_OF_ENCHANT_WEAPON_TO_HIT, "Enchant Weapon To-Hit",
        {.subval = 64, .level = 12, .cost = 140, .flags = effects(scroll_effect::enchant_to_hit)}},
    {SCROLL_OF_ENCHANT_WEAPON_TO_DAM, "Enchant Weapon To-Dam",
        {.subval = 65, .level = 12, .cost = 160, .flags = effects(scroll_effect::enchant_to_damage)}},
    {SCROLL_OF_ENCHANT_ARMOUR, "Enchant Armor",
        {.subval = 66, .level = 12, .cost = 150, .flags = effects(scroll_effect::enchant_armour)}},
    {SCROLL_OF_IDENTIFY, "Identify",
        {.subval = 67, .level = 1, .cost = 50, .flags = effects(scroll_effect::identify)}},
    {SCROLL_OF_REMOVE_CURSE, "Remove Curse",
        {.subval = 68, .level = 7, .cost = 90, .flags = effects(scroll_effect::remove_curse)}},
    {SCROLL_OF_LIGHT, "Light",
        {.subval = 69, .level = 0, .cost = 15, .flags = effects(scroll_effect::light)}},
    {SCROLL_OF_SUMMON_MONSTER, "Summon Monster",
        {.subval = 70, .level = 1, .cost = 0, .flags = effects(scroll_effect::summon_creatures)}},
    {SCROLL_OF_PHASE_DOOR, "Phase Door",
        {.subval = 71, .level = 1, .cost = 15, .flags = effects(scroll_effect::phase_door)}},
    {SCROLL_OF_TELEPORT, "Teleport",
        {.subval = 72, .level = 10, .cost = 55, .flags = effects(scroll_effect::teleport)}},
    {SCROLL_OF_TELEPORT_LEVEL, "Teleport Level",
        {.subval = 73, .level = 20, .cost = 70, .flags = effects(scroll_effect::teleport_level)}},
    {SCROLL_OF_MONSTER_CONFUSION, "Monster Confusion",
        {.subval = 74, .level = 5, .cost = 35, .flags = effects(scroll_effect::confusing_touch)}},
    {SCROLL_OF_MAGIC_MAPPING, "Magic Mapping",
        {.subval = 75, .level = 5, .cost = 40, .flags = effects(scroll_effect::magic_mapping)}},
    {SCROLL_OF_SLEEP_MONSTER, "Sleep Monster",
        {.subval = 76, .level = 5, .cost = 25, .flags = effects(scroll_effect::sleep_adjacent)}},
    {SCROLL_OF_RUNE_OF_PROTECTION, "Rune of Protection",
        {.subval = 77, .level = 50, .cost = 650, .flags = effects(scroll_effect::warding_rune)}},
    {SCROLL_OF_TREASURE_DETECTION, "Treasure Detection",
        {.subval = 78, .level = 0, .cost = 15, .flags = effects(scroll_effect::detect_gold)}},
    {SCROLL_OF_OBJECT_DETECTION, "Object Detection",
        {.subval = 79, .level = 0, .cost = 15, .flags = effects(scroll_effect::detect_objects)}},
    {SCROLL_OF_TRAP_DETECTION, "Trap Detection",
        {.subval = 80, .level = 5, .cost = 20, .flags = effects(scroll_effect::detect_traps)}},
    {SCROLL_OF_DOOR_STAIR_LOCATION, "Door/Stair Location",
        {.subval = 81, .level = 5, .cost = 20, .flags = effects(scroll_effect::detect_doors_stairs)}},
    {SCROLL_OF_MASS_GENOCIDE, "Mass Genocide",
        {.subval = 82, .level = 50, .cost = 1400, .flags = effects(scroll_effect::mass_genocide)}},
    {SCROLL_OF_DETECT_INVISIBLE, "Detect Invisible",
        {.subval = 83, .level = 1, .cost = 15, .flags = effects(scroll_effect::detect_invisible)}},
    {SCROLL_OF_AGGRAVATE_MONSTER, "Aggravate Monster",
        {.subval = 84, .level = 5, .cost = 0, .flags = effects(scroll_effect::aggravate)}},
    {SCROLL_OF_TRAP_CREATION, "Trap Creation",
        {.subval = 85, .level = 12, .cost = 0, .flags = effects(scroll_effect::create_traps)}},
    {SCROLL_OF_TRAP_DOOR_DESTRUCTION, "Trap/Door Destruction",
        {.subval = 86, .level = 12, .cost = 40, .flags = effects(scroll_effect::destroy_traps_doors)}},
    {SCROLL_OF_DOOR_CREATION, "Door Creation",
        {.subval = 87, .level = 12, .cost = 30, .flags = effects(scroll_effect::create_doors)}},
    {SCROLL_OF_RECHARGING, "Recharging",
        {.subval = 88, .level = 40, .cost = 240, .flags = effects(scroll_effect::recharge)}},
    {SCROLL_OF_GENOCIDE, "Genocide",
        {.subval = 89, .level = 35, .cost = 900, .flags = effects(scroll_effect::genocide)}},
    {SCROLL_OF_DARKNESS, "Darkness",
        {.subval = 90, .level = 1, .cost = 0, .flags = effects(scroll_effect::darkness)}},
    {SCROLL_OF_PROTECTION_FROM_EVIL, "Protection from Evil",
        {.subval = 91, .level = 30, .cost = 110, .flags = effects(scroll_effect::protection_from_evil)}},
    {SCROLL_OF_CREATE_FOOD, "Create Food",
        {.subval = 92, .level = 5, .cost = 12, .flags = effects(scroll_effect::create_food)}},
    {SCROLL_OF_DISPEL_UNDEAD, "Dispel Undead",
        {.subval = 93, .level = 40, .cost = 260, .flags = effects(scroll_effect::dispel_undead)}},
}};

// A 32-bit mask can tell 32 effects apart, and the two scroll tables together name 40, so one
// category would not be enough. An effect numbered 33, for example, gives 33 % 32 = 1, the same
// bit as the effect numbered 1. A row must therefore stand in the table whose category goes with
// its effect's group of 32; moved to the other, it would keep its flags, but they would no longer
// say which effect is meant. The subvals go on from 93, so they stay distinct across both tables.
inline constexpr object_family SCROLL_2_ROWS{
    {.tval = TV_SCROLL_2, .tchar = '?', .weight = 5}, {
    {SCROLL_OF_GREAT_ENCHANT_WEAPON, "*Enchant Weapon*",
        {.subval = 94, .level = 50, .cost = 800, .flags = effects(scroll_effect::great_enchant_weapon)}},
    {SCROLL_OF_CURSE_WEAPON, "Curse Weapon",
        {.subval = 95, .level = 50, .cost = 0, .flags = effects(scroll_effect::curse_weapon)}},
    {SCROLL_OF_GREAT_ENCHANT_ARMOUR, "*Enchant Armor*",
        {.subval = 96, .level = 50, .cost = 750, .flags = effects(scroll_effect::great_enchant_armour)}},
    {SCROLL_OF_CURSE_ARMOUR, "Curse Armor",
        {.subval = 97, .level = 50, .cost = 0, .flags = effects(scroll_effect::curse_armour)}},
    {SCROLL_OF_SUMMON_UNDEAD, "Summon Undead",
        {.subval = 98, .level = 15, .cost = 0, .flags = effects(scroll_effect::summon_undead)}},
    {SCROLL_OF_BLESSING, "Blessing",
        {.subval = 99, .level = 1, .cost = 15, .flags = effects(scroll_effect::blessing)}},
    {SCROLL_OF_HOLY_CHANT, "Holy Chant",
        {.subval = 100, .level = 12, .cost = 35, .flags = effects(scroll_effect::holy_chant)}},
    {SCROLL_OF_HOLY_PRAYER, "Holy Prayer",
        {.subval = 101, .level = 24, .cost = 65, .flags = effects(scroll_effect::holy_prayer)}},
    {SCROLL_OF_WORD_OF_RECALL, "Word-of-Recall",
        {.subval = 102, .level = 5, .cost = 150, .flags = effects(scroll_effect::word_of_recall)}},
    {SCROLL_OF_GREAT_DESTRUCTION, "*Destruction*",
        {.subval = 103, .level = 40, .cost = 400, .flags = effects(scroll_effect::destruction)}},
}};

// The four books share out spells 0 to 30 with no gap and no overlap. `spells` subtracts two
// powers of two to set the bits between: the first book gets 128 - 1 = 127, bits 0 to 6, and the
// second 65536 - 128 = 65408, bits 7 to 15. The last range ends at 30, so `last + 1` is bit 31,
// the top one of the mask; a range ending at 31 would need a bit that 32 bits do not have. To move
// a spell between neighbouring books, change the end of one range and the start of the next.
inline constexpr object_family MAGIC_BOOK_ROWS{
    {.tval = TV_MAGIC_BOOK, .tchar = '?', .colour = BRIGHT_MAGENTA, .weight = 25, .damage = {1, 1}}, {
    {BEGINNERS_MAGICK, "[Beginners-Magick]",
        {.subval = 64, .level = 40, .cost = 30, .flags = spells(0, 6)}},
    {MAGICK_I, "[Magick I]",
        {.subval = 65, .level = 40, .cost = 120, .flags = spells(7, 15)}},
    {MAGICK_II, "[Magick II]",
        {.subval = 66, .level = 40, .cost = 350, .flags = spells(16, 23)}},
    {MAGES_GUIDE_TO_POWER, "[The Mages' Guide to Power]",
        {.subval = 67, .level = 40, .cost = 900, .flags = spells(24, 30)}},
}};

// Numbering starts from 0 again, so the same bits stand for spells in one family and prayers in
// the other, and the `tval` decides. The ranges are split differently: these books hold 8, 8, 9
// and 6 where the magic books hold 7, 9, 8 and 7, which makes 31 in both cases. The last mask is
// 2147483648 - 33554432 = 2113929216, bits 25 to 30. Subvals, levels and prices match the magic
// books row for row, so a price changed in one table puts the two out of step.
inline constexpr object_family PRAYER_BOOK_ROWS{
    {.tval = TV_PRAYER_BOOK, .tchar = '?', .colour = BRIGHT_WHITE, .weight = 25, .damage = {1, 1}}, {
    {BEGINNERS_HANDBOOK, "[Beginners Handbook]",
        {.subval = 64, .level = 40, .cost = 30, .flags = spells(0, 7)}},
    {WORDS_OF_WISDOM, "[Words of Wisdom]",
        {.subval = 65, .level = 40, .cost = 120, .flags = spells(8, 15)}},
    {CHANTS_AND_BLESSINGS, "[Chants and Blessings]",
        {.subval = 66, .level = 40, .cost = 350, .flags = spells(16, 24)}},
    {EXORCISMS_AND_DISPELLINGS, "[Exorcisms and Dispellings]",
        {.subval = 67, .level = 40, .cost = 900, .flags = spells(25, 30)}},
}};
// clang-format on

} // namespace zovar
