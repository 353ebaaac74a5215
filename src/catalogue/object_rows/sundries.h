/*
 * Tables of the kinds that are neither worn, wielded as weapons nor magical: lights, oil, spikes,
 * chests, junk, money and the two blank kinds. Each family opens with the traits its rows share,
 * and a row gives its id, its name and whatever differs. `kind_from` in objects.cpp merges the two
 * at compile time and files the result under the row's id, so the order of rows here has no effect
 * on the catalogue. The asserts in that file then check ids, stacking, weights, dice and colours,
 * so a bad edit here shows up as a failed build there.
 */
#pragma once

#include "catalogue/object_rows/row.h"
#include "catalogue/objects.h"
#include "zovar/creature.h"

// Lights, tools, chests, junk and treasure.
namespace zovar {

// clang-format off
/// `p1` is the turns of light. An odd `subval` marks a light that is found partly burnt.
inline constexpr object_family LIGHT_ROWS{
    {.tval = TV_LIGHT, .tchar = '~', .colour = BROWN, .damage = {1, 1}}, {
    {BRASS_LANTERN, "& Brass Lantern~",
        {.subval = 1, .level = 1, .cost = 35, .weight = 50, .p1 = 7500}},
    {STORE_BRASS_LANTERN, "& Brass Lantern~",
        {.subval = LAMP_SUBVAL, .level = 1, .cost = 35, .weight = 50, .p1 = 7500}},
    {WOODEN_TORCH, "& Wooden Torch~",
        {.subval = 193, .level = 1, .cost = 2, .weight = 30, .p1 = 4000}},
    {STORE_WOODEN_TORCH, "& Wooden Torch~",
        {.subval = 192, .level = 1, .cost = 2, .weight = 30, .p1 = 4000, .number = 5}},
}};

// Neither the family nor the row names a colour, so the flask gets the default of the family
// traits; an assert in objects.cpp proves that this is not `BLACK`. The 2d6 dice are the row's
// own, far above the 1d1 that a lantern gets from its family.
inline constexpr object_family FLASK_ROWS{
    {.tval = TV_FLASK, .tchar = '!'}, {
    {FLASK_OF_OIL, "& Flask~ of Oil",
        {.subval = 64, .level = 1, .cost = 3, .weight = 10, .damage = {2, 6}, .p1 = 7500,
         .flags = IF_BRAND_FIRE}},
}};

// The spike shares `subval` 193 with the wooden torch, which does no harm:
// `rows_do_not_stack_together` compares rows within one family only, and `tval` keeps the two
// apart.
inline constexpr object_family SPIKE_ROWS{
    {.tval = TV_SPIKE, .tchar = '~', .colour = GREY}, {
    {IRON_SPIKE, "& Iron Spike~", {.subval = 193, .level = 1, .cost = 1, .weight = 10, .damage = {1, 1}}},
}};

// The `flags` of a chest hold the `RM_` drop bits and not the `IF_` bits that other families use,
// so code must look at `tval` before it reads them. `has_price_if_jewellery` does so before it
// tests `IF_CURSED`. Drop bits add up: the large steel chest carries both `RM_DROP_1D2` and
// `RM_DROP_2D2`. The ruined chest sets no flags at all, and so names nothing to drop.
inline constexpr object_family CHEST_ROWS{
    {.tval = TV_CHEST, .tchar = '&'}, {
    {SMALL_WOODEN_CHEST, "& Small Wooden Chest",
        {.subval = 1, .level = 7, .cost = 20, .weight = 250, .damage = {2, 3}, .colour = BROWN,
         .flags = RM_SMALL_DROPS | RM_DROPS_OBJ | RM_DROPS_GOLD | RM_DROP_1D2}},
    {LARGE_WOODEN_CHEST, "& Large Wooden Chest",
        {.subval = 4, .level = 15, .cost = 60, .weight = 500, .damage = {2, 5}, .colour = BROWN,
         .flags = RM_SMALL_DROPS | RM_DROPS_OBJ | RM_DROPS_GOLD | RM_DROP_60 | RM_DROP_1D2}},
    {SMALL_IRON_CHEST, "& Small Iron Chest",
        {.subval = 7, .level = 25, .cost = 100, .weight = 500, .damage = {2, 4}, .colour = GREY,
         .flags = RM_SMALL_DROPS | RM_DROPS_OBJ | RM_DROPS_GOLD | RM_DROP_60 | RM_DROP_1D2}},
    {LARGE_IRON_CHEST, "& Large Iron Chest",
        {.subval = 10, .level = 35, .cost = 150, .weight = 1000, .damage = {2, 6}, .colour = GREY,
         .flags = RM_SMALL_DROPS | RM_DROPS_OBJ | RM_DROPS_GOLD | RM_DROP_2D2}},
    {SMALL_STEEL_CHEST, "& Small Steel Chest",
        {.subval = 13, .level = 45, .cost = 200, .weight = 500, .damage = {2, 4},
         .flags = RM_SMALL_DROPS | RM_DROPS_OBJ | RM_DROPS_GOLD | RM_DROP_90 | RM_DROP_1D2}},
    {LARGE_STEEL_CHEST, "& Large Steel Chest",
        {.subval = 16, .level = 50, .cost = 250, .weight = 1000, .damage = {2, 6},
         .flags = RM_SMALL_DROPS | RM_DROPS_OBJ | RM_DROPS_GOLD | RM_DROP_1D2 | RM_DROP_2D2}},
    {RUINED_CHEST, "& ruined chest",
        {.subval = 0, .weight = 250, .colour = YELLOW}},
}};

// A row without dice gets the family's 1d1, as the rat skeleton does, while the human skeleton's
// 1d2 replaces it. Each trait falls back on its own: the empty bottle changes only the symbol to
// '!' and stays bright white with 1d1. A row cannot ask for no dice here, because empty dice are
// what `kind_from` takes as "use the family's".
inline constexpr object_family JUNK_ROWS{
    {.tval = TV_JUNK, .tchar = 's', .colour = BRIGHT_WHITE, .damage = {1, 1}}, {
    {RAT_SKELETON, "& Rat Skeleton",
        {.subval = 1, .level = 1, .cost = 0, .weight = 4}},
    {GIANT_CENTIPEDE_SKELETON, "& Giant Centipede Skeleton",
        {.subval = 2, .level = 1, .cost = 0, .weight = 15}},
    {EMPTY_BOTTLE, "& empty bottle",
        {.subval = 4, .level = 0, .cost = 0, .weight = 3, .tchar = '!'}},
    {SHARDS_OF_POTTERY, "some shards of pottery",
        {.subval = 5, .level = 0, .cost = 0, .weight = 8, .tchar = '~', .colour = BROWN}},
    {HUMAN_SKELETON, "& Human Skeleton",
        {.subval = 7, .level = 1, .cost = 0, .weight = 70, .damage = {1, 2}}},
    {DWARF_SKELETON, "& Dwarf Skeleton",
        {.subval = 8, .level = 1, .cost = 0, .weight = 65, .damage = {1, 2}}},
    {ELF_SKELETON, "& Elf Skeleton",
        {.subval = 9, .level = 1, .cost = 0, .weight = 45, .damage = {1, 2}}},
    {GNOME_SKELETON, "& Gnome Skeleton",
        {.subval = 10, .level = 1, .cost = 0, .weight = 30}},
    {BROKEN_SET_OF_TEETH, "& broken set of teeth",
        {.subval = 11, .level = 0, .cost = 0, .weight = 1}},
    {LARGE_BROKEN_BONE, "& large broken bone",
        {.subval = 12, .level = 0, .cost = 0, .weight = 20, .damage = {1, 3}}},
    {BROKEN_STICK, "& broken stick",
        {.subval = 13, .level = 0, .cost = 0, .weight = 6, .tchar = '~', .colour = BROWN}},
}};

/// A heap is worth one to nine times its `cost`.
inline constexpr object_family TREASURE_ROWS{
    {.tval = TV_GOLD, .tchar = '$'}, {
    {COPPER, "copper",       {.subval = 1, .level = 1, .cost = 3, .colour = BROWN}},
    {COPPER_2, "copper",     {.subval = 2, .level = 1, .cost = 4, .colour = BROWN}},
    {COPPER_3, "copper",     {.subval = 3, .level = 1, .cost = 5, .colour = BROWN}},
    {SILVER, "silver",       {.subval = 4, .level = 1, .cost = 6, .colour = BRIGHT_WHITE}},
    {SILVER_2, "silver",     {.subval = 5, .level = 1, .cost = 7, .colour = BRIGHT_WHITE}},
    {SILVER_3, "silver",     {.subval = 6, .level = 1, .cost = 8, .colour = BRIGHT_WHITE}},
    {GARNETS, "garnets",     {.subval = 7, .level = 1, .cost = 9, .tchar = '*', .colour = BRIGHT_RED}},
    {GARNETS_2, "garnets",   {.subval = 8, .level = 1, .cost = 10, .tchar = '*', .colour = BRIGHT_RED}},
    {GOLD, "gold",           {.subval = 9, .level = 1, .cost = 12, .colour = YELLOW}},
    {GOLD_2, "gold",         {.subval = 10, .level = 1, .cost = 14, .colour = YELLOW}},
    {GOLD_3, "gold",         {.subval = 11, .level = 1, .cost = 16, .colour = YELLOW}},
    {OPALS, "opals",         {.subval = 12, .level = 1, .cost = 18, .tchar = '*', .colour = BRIGHT_WHITE}},
    {SAPPHIRES, "sapphires", {.subval = 13, .level = 1, .cost = 20, .tchar = '*', .colour = BRIGHT_BLUE}},
    {GOLD_4, "gold",         {.subval = 14, .level = 1, .cost = 24, .colour = YELLOW}},
    {RUBIES, "rubies",       {.subval = 15, .level = 1, .cost = 28, .tchar = '*', .colour = BRIGHT_RED}},
    {DIAMONDS, "diamonds",   {.subval = 16, .level = 1, .cost = 32, .tchar = '*', .colour = BRIGHT_WHITE}},
    {EMERALDS, "emeralds",   {.subval = 17, .level = 1, .cost = 40, .tchar = '*', .colour = BRIGHT_GREEN}},
    {MITHRIL, "mithril",     {.subval = 18, .level = 1, .cost = 80, .colour = BRIGHT_WHITE}},
}};

// Both kinds set `number` to 0, while objects.cpp asserts that each of the first
// `DUNGEON_KIND_COUNT` kinds has a `number` of 1. Their ids must therefore stay beyond that range,
// which also keeps them out of `kinds_by_level`. They need no weight, since
// `has_weight_if_carried` exempts `TV_NOTHING`. `UNUSED_KIND` still needs its row, as each id must
// have exactly one.
inline constexpr object_family NOTHING_ROWS{
    {.tval = TV_NOTHING, .tchar = ' '}, {
    {NOTHING, "nothing", {.subval = 64, .number = 0}},
    {UNUSED_KIND, "",    {.subval = 0, .number = 0}},
}};
// clang-format on

} // namespace zovar
