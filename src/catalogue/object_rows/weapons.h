/*
 * Tables of what is wielded, shot or dug with: three melee families, launchers, three kinds of
 * ammunition and diggers. A family's first braces hold the category, symbol and sometimes colour
 * that its rows share, and `kind_from` in objects.cpp fills the gaps in each row from them. No
 * family here sets dice or a weight for its rows, so each row must bring its own. `p1` has a
 * different meaning in the launcher and digger families, so its numbers cannot be compared between
 * them; the plain shovel leaves it out and keeps the default. The asserts in objects.cpp check the
 * finished kinds.
 */
#pragma once

#include "catalogue/object_rows/row.h"

// A light weapon strikes more often, a heavy one harder and with more critical hits. The deeper a weapon is
// found, the more damage it deals for its weight.
namespace zovar {

// clang-format off
inline constexpr object_family SWORD_ROWS{
    {.tval = TV_SWORD, .tchar = '|'}, {
    {MAIN_GAUCHE, "& Dagger (Main Gauche)",
        {.subval = 1, .level = 2, .cost = 42, .weight = 18, .damage = {1, 6}}},
    {MISERICORDE, "& Dagger (Misericorde)",
        {.subval = 2, .level = 0, .cost = 22, .weight = 16, .damage = {2, 2}}},
    {STILETTO, "& Dagger (Stiletto)",
        {.subval = 3, .level = 0, .cost = 12, .weight = 10, .damage = {1, 4}}},
    {BODKIN, "& Dagger (Bodkin)",
        {.subval = 4, .level = 1, .cost = 6, .weight = 7, .damage = {1, 3}}},
    {BROKEN_DAGGER, "& Broken Dagger",
        {.subval = 5, .level = 0, .cost = 0, .weight = 8, .damage = {1, 2}, .to_hit = -2, .to_dam = -2,
         .colour = GREY}},
    {BACKSWORD, "& Backsword",
        {.subval = 6, .level = 7, .cost = 150, .weight = 76, .damage = {2, 6}}},
    {BASTARD_SWORD, "& Bastard Sword",
        {.subval = 7, .level = 14, .cost = 420, .weight = 145, .damage = {3, 7}}},
    {BILBO, "& Thrusting Sword (Bilbo)",
        {.subval = 8, .level = 4, .cost = 65, .weight = 38, .damage = {1, 9}}},
    {BASELARD, "& Thrusting Sword (Baselard)",
        {.subval = 9, .level = 5, .cost = 90, .weight = 48, .damage = {3, 3}}},
    {BROADSWORD, "& Broadsword",
        {.subval = 10, .level = 9, .cost = 135, .weight = 100, .damage = {4, 3}}},
    {CLAYMORE, "& Two-Handed Sword (Claymore)",
        {.subval = 11, .level = 30, .cost = 780, .weight = 195, .damage = {5, 6}}},
    {CUTLASS, "& Cutlass",
        {.subval = 12, .level = 7, .cost = 105, .weight = 62, .damage = {2, 5}}},
    {ESPADON, "& Two-Handed Sword (Espadon)",
        {.subval = 13, .level = 35, .cost = 980, .weight = 215, .damage = {4, 9}}},
    {EXECUTIONERS_SWORD, "& Executioner's Sword",
        {.subval = 14, .level = 40, .cost = 1100, .weight = 250, .damage = {9, 4}, .colour = GREY}},
    {FLAMBERGE, "& Two-Handed Sword (Flamberge)",
        {.subval = 15, .level = 45, .cost = 1300, .weight = 225, .damage = {6, 6}, .colour = BRIGHT_WHITE}},
    {FOIL, "& Foil",
        {.subval = 16, .level = 2, .cost = 32, .weight = 14, .damage = {1, 5}}},
    {KATANA, "& Katana",
        {.subval = 17, .level = 18, .cost = 760, .weight = 70, .damage = {3, 5}, .colour = BRIGHT_WHITE}},
    {LONGSWORD, "& Longsword",
        {.subval = 18, .level = 12, .cost = 240, .weight = 105, .damage = {2, 8}}},
    {NO_DACHI, "& Two-Handed Sword (No-Dachi)",
        {.subval = 19, .level = 45, .cost = 1400, .weight = 168, .damage = {6, 5}, .colour = BRIGHT_WHITE}},
    {RAPIER, "& Rapier",
        {.subval = 20, .level = 4, .cost = 130, .weight = 28, .damage = {1, 8}}},
    {SABRE, "& Sabre",
        {.subval = 21, .level = 5, .cost = 80, .weight = 44, .damage = {1, 10}}},
    {SMALL_SWORD, "& Small Sword",
        {.subval = 22, .level = 5, .cost = 55, .weight = 30, .damage = {2, 3}}},
    {ZWEIHANDER, "& Two-Handed Sword (Zweihander)",
        {.subval = 23, .level = 50, .cost = 1700, .weight = 290, .damage = {6, 8}}},
    {BROKEN_SWORD, "& Broken Sword",
        {.subval = 24, .level = 0, .cost = 0, .weight = 45, .damage = {1, 3}, .to_hit = -2, .to_dam = -2,
         .colour = GREY}},
}};

// `TV_HAFTED` is the lower end of the range that `has_sound_dice` treats as melee weapons, so a
// row here without dice stops the build. Dice are given as count, then sides, and the count sets
// the least damage: the war hammer's 1d15 runs from 1 to 15 with a mean of 8, while the
// lead-filled mace's 6d3 runs from 6 to 18 with a mean of 12. Grey is the family's colour, which
// the whip and the club replace with brown.
inline constexpr object_family HAFTED_ROWS{
    {.tval = TV_HAFTED, .tchar = '\\', .colour = GREY}, {
    {BALL_AND_CHAIN, "& Ball and Chain",
        {.subval = 1, .level = 20, .cost = 460, .weight = 180, .damage = {4, 6}}},
    {CAT_O_NINE_TAILS, "& Cat-o'-Nine-Tails",
        {.subval = 2, .level = 3, .cost = 26, .weight = 20, .damage = {1, 6}, .colour = BROWN}},
    {WOODEN_CLUB, "& Wooden Club",
        {.subval = 3, .level = 0, .cost = 4, .weight = 70, .damage = {1, 7}, .colour = BROWN}},
    {FLAIL, "& Flail",
        {.subval = 4, .level = 12, .cost = 210, .weight = 140, .damage = {4, 4}}},
    {TWO_HANDED_GREAT_FLAIL, "& Two-Handed Great Flail",
        {.subval = 5, .level = 45, .cost = 1200, .weight = 300, .damage = {8, 5}}},
    {MORNINGSTAR, "& Morningstar",
        {.subval = 6, .level = 10, .cost = 145, .weight = 130, .damage = {3, 5}}},
    {MACE, "& Mace",
        {.subval = 7, .level = 6, .cost = 50, .weight = 95, .damage = {2, 6}}},
    {WAR_HAMMER, "& War Hammer",
        {.subval = 8, .level = 5, .cost = 66, .weight = 110, .damage = {1, 15}}},
    {LEAD_FILLED_MACE, "& Lead-Filled Mace",
        {.subval = 9, .level = 15, .cost = 280, .weight = 190, .damage = {6, 3}}},
}};

// Two rows with the same mean can still play differently. The fauchard's 1d20 and the European
// battle axe's 3d6 both average 10.5, but the first runs from 1 to 20 and the second from 3 to 18.
// Depth counts for more than weight: the Balestarius axe weighs only 10 more than the European
// one, 165 against 155, yet it is found at level 30 instead of 13 and its 4d7 averages 16. Keep to
// this pattern when changing a row, or a shallow find may outclass a deep one.
inline constexpr object_family POLEARM_ROWS{
    {.tval = TV_POLEARM, .tchar = '/'}, {
    {AWL_PIKE, "& Awl-Pike",
        {.subval = 1, .level = 8, .cost = 100, .weight = 115, .damage = {1, 16}}},
    {BEAKED_AXE, "& Beaked Axe",
        {.subval = 2, .level = 15, .cost = 290, .weight = 150, .damage = {2, 10}}},
    {FAUCHARD, "& Fauchard",
        {.subval = 3, .level = 17, .cost = 250, .weight = 138, .damage = {1, 20}}},
    {GLAIVE, "& Glaive",
        {.subval = 4, .level = 20, .cost = 440, .weight = 160, .damage = {2, 12}}},
    {HALBERD, "& Halberd",
        {.subval = 5, .level = 22, .cost = 520, .weight = 185, .damage = {5, 5}}},
    {LUCERNE_HAMMER, "& Lucerne Hammer",
        {.subval = 6, .level = 11, .cost = 190, .weight = 135, .damage = {2, 9}}},
    {PIKE, "& Pike",
        {.subval = 7, .level = 15, .cost = 220, .weight = 205, .damage = {2, 11}, .colour = BROWN}},
    {SPEAR, "& Spear",
        {.subval = 8, .level = 5, .cost = 32, .weight = 60, .damage = {1, 10}, .colour = BROWN}},
    {LANCE, "& Lance",
        {.subval = 9, .level = 10, .cost = 300, .weight = 280, .damage = {3, 9}, .colour = BROWN}},
    {JAVELIN, "& Javelin",
        {.subval = 10, .level = 4, .cost = 24, .weight = 25, .damage = {1, 6}, .colour = BROWN}},
    {BATTLE_AXE_BALESTARIUS, "& Battle Axe (Balestarius)",
        {.subval = 11, .level = 30, .cost = 800, .weight = 165, .damage = {4, 7}}},
    {BATTLE_AXE_EUROPEAN, "& Battle Axe (European)",
        {.subval = 12, .level = 13, .cost = 230, .weight = 155, .damage = {3, 6}}},
    {BROAD_AXE, "& Broad Axe",
        {.subval = 13, .level = 17, .cost = 350, .weight = 175, .damage = {5, 4}}},
}};

/// A launcher's `p1` says what it shoots and how hard; its dice count only when it is used as a club.
inline constexpr object_family LAUNCHER_ROWS{
    {.tval = TV_LAUNCHER, .tchar = '}', .colour = BROWN}, {
    {SHORT_BOW, "& Short Bow",
        {.subval = 1, .level = 3, .cost = 60, .weight = 20, .damage = {1, 2}, .p1 = 2}},
    {LONG_BOW, "& Long Bow",
        {.subval = 2, .level = 10, .cost = 190, .weight = 35, .damage = {1, 2}, .p1 = 3}},
    {COMPOSITE_BOW, "& Composite Bow",
        {.subval = 3, .level = 40, .cost = 750, .weight = 30, .damage = {1, 2}, .p1 = 4}},
    {LIGHT_CROSSBOW, "& Light Crossbow",
        {.subval = 10, .level = 15, .cost = 230, .weight = 70, .damage = {1, 3}, .p1 = 5}},
    {HEAVY_CROSSBOW, "& Heavy Crossbow",
        {.subval = 11, .level = 30, .cost = 620, .weight = 160, .damage = {1, 4}, .p1 = 6, .colour = GREY}},
    {SLING, "& Sling",
        {.subval = 20, .level = 1, .cost = 10, .weight = 3, .damage = {1, 1}, .p1 = 1}},
}};

// Arrows, bolts and pebbles all use `subval` 193, and only `tval` tells them apart, so code that
// compares ammunition must look at both. The weight must not fall to 0, because the range of a
// throw is divided by it; at 2 the arrow is near that limit, and `has_weight_if_carried` guards
// it.
inline constexpr object_family ARROW_ROWS{
    {.tval = TV_ARROW, .tchar = '{', .colour = BROWN}, {
    {ARROW, "& Arrow~", {.subval = 193, .level = 2, .cost = 1, .weight = 2, .damage = {1, 4}}},
}};

// A bolt averages 3 with its 1d5 against the arrow's 2.5 with 1d4, and weighs 3 against 2. Unlike
// the arrows, this family names no colour, so the bolt gets the default of the family traits.
inline constexpr object_family BOLT_ROWS{
    {.tval = TV_BOLT, .tchar = '{'}, {
    {BOLT, "& Bolt~", {.subval = 193, .level = 2, .cost = 2, .weight = 3, .damage = {1, 5}}},
}};

// These two rows need different `subval`s because they differ in weight, cost and dice. If both
// had 193 and that number lies in the stacking range, `rows_do_not_stack_together` would count two
// rows where it allows one, and the build would fail. A new kind of shot therefore needs a number
// of its own, not a copy of a neighbour's.
inline constexpr object_family SHOT_ROWS{
    {.tval = TV_SHOT, .tchar = '{'}, {
    {ROUNDED_PEBBLE, "& Rounded Pebble~",
        {.subval = 193, .level = 0, .cost = 1, .weight = 4, .damage = {1, 2}}},
    {IRON_SHOT, "& Iron Shot~",
        {.subval = 194, .level = 3, .cost = 2, .weight = 5, .damage = {1, 3}, .colour = GREY}},
}};

/// `p1` is the digging strength.
inline constexpr object_family DIGGER_ROWS{
    {.tval = TV_DIGGER, .tchar = '\\'}, {
    {PICK, "& Pick",
        {.subval = 1, .cost = 50, .weight = 150, .damage = {1, 3}, .p1 = 1, .flags = IF_TUNNEL}},
    {SHOVEL, "& Shovel",
        {.subval = 4, .cost = 15, .weight = 60, .damage = {1, 2}, .flags = IF_TUNNEL}},
    {ORCISH_PICK, "& Orcish Pick",
        {.subval = 2, .level = 20, .cost = 280, .weight = 170, .damage = {1, 5}, .p1 = 2, .colour = GREY,
         .flags = IF_TUNNEL}},
    {DWARVEN_PICK, "& Dwarven Pick",
        {.subval = 3, .level = 50, .cost = 800, .weight = 140, .damage = {2, 3}, .p1 = 3,
         .flags = IF_TUNNEL}},
    {GNOMISH_SHOVEL, "& Gnomish Shovel",
        {.subval = 5, .level = 20, .cost = 130, .weight = 40, .damage = {1, 3}, .p1 = 1, .flags = IF_TUNNEL}},
    {DWARVEN_SHOVEL, "& Dwarven Shovel",
        {.subval = 6, .level = 40, .cost = 420, .weight = 75, .damage = {1, 4}, .p1 = 2, .flags = IF_TUNNEL}},
}};
// clang-format on

} // namespace zovar
