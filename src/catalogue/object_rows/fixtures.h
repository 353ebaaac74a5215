/*
 * Describes doors, stairs, rubble, shop entrances and traps as object kinds, in the same
 * family-and-row form as things that can be carried. The category tells doors and stairs apart,
 * and within the entrances and the traps the subval does. No fixture is given a price or a weight,
 * so both stay 0.
 */
#pragma once

#include "catalogue/object_rows/row.h"
#include "catalogue/objects.h"
#include "zovar/store.h"

// What is part of the level.
namespace zovar {

// clang-format off
inline constexpr object_family OPEN_DOOR_ROWS{
    {.tval = TV_OPEN_DOOR, .tchar = '\''}, {
    {OPEN_DOOR, "& open door", {.subval = 1, .damage = {1, 1}}},
}};

// Subval and dice match the secret door's, so the two differ in category, symbol and colour.
inline constexpr object_family CLOSED_DOOR_ROWS{
    {.tval = TV_CLOSED_DOOR, .tchar = '+', .colour = BRIGHT_WHITE}, {
    {CLOSED_DOOR, "& closed door", {.subval = 19, .damage = {1, 1}}},
}};

// No colour is given, so it has the default white, where a closed door is bright white.
inline constexpr object_family SECRET_DOOR_ROWS{
    {.tval = TV_SECRET_DOOR, .tchar = '#'}, {
    {SECRET_DOOR, "& secret door", {.subval = 19, .damage = {1, 1}}},
}};

// Both staircases have subval 1, so they must be told apart by category.
inline constexpr object_family UP_STAIR_ROWS{
    {.tval = TV_UP_STAIRS, .tchar = '<', .colour = BRIGHT_WHITE}, {
    {UP_STAIRCASE, "an up staircase", {.subval = 1, .damage = {1, 1}}},
}};

inline constexpr object_family DOWN_STAIR_ROWS{
    {.tval = TV_DOWN_STAIRS, .tchar = '>', .colour = BRIGHT_WHITE}, {
    {DOWN_STAIRCASE, "a down staircase", {.subval = 1, .damage = {1, 1}}},
}};

// Unlike the doors and stairs, rubble has no dice of its own.
inline constexpr object_family RUBBLE_ROWS{
    {.tval = TV_RUBBLE, .tchar = ':'}, {
    {RUBBLE, "some rubble", {.subval = 1}},
}};

// The subval is the store's number added to a base, so subtracting the base gives the store back.
// The symbols are digits written out by hand and do not follow if the store numbers change.
inline constexpr object_family ENTRANCE_ROWS{
    {.tval = TV_STORE_ENTRANCE, .tchar = ' ', .colour = BRIGHT_WHITE}, {
    {GENERAL_STORE_ENTRANCE, "General Store",
        {.subval = FIRST_ENTRANCE_SUBVAL + GENERAL_STORE, .tchar = '1'}},
    {ARMORY_ENTRANCE, "Armory",
        {.subval = FIRST_ENTRANCE_SUBVAL + ARMORY, .tchar = '2'}},
    {WEAPON_SMITHS_ENTRANCE, "Weapon Smiths",
        {.subval = FIRST_ENTRANCE_SUBVAL + WEAPON_SMITHS, .tchar = '3'}},
    {TEMPLE_ENTRANCE, "Temple",
        {.subval = FIRST_ENTRANCE_SUBVAL + TEMPLE, .tchar = '4'}},
    {ALCHEMY_SHOP_ENTRANCE, "Alchemy Shop",
        {.subval = FIRST_ENTRANCE_SUBVAL + ALCHEMY_SHOP, .tchar = '5'}},
    {MAGIC_SHOP_ENTRANCE, "Magic Shop",
        {.subval = FIRST_ENTRANCE_SUBVAL + MAGIC_SHOP, .tchar = '6'}},
}};

/// A trap's level is how hard it is to disarm, and `p1` the experience for doing so.
inline constexpr object_family VISIBLE_TRAP_ROWS{
    {.tval = TV_VISIBLE_TRAP, .tchar = '^'}, {
    {OPEN_PIT, "an open pit",
        {.subval = TRAP_OPEN_PIT, .level = 50, .damage = {2, 6}, .p1 = 1, .tchar = ' '}},
    {WARDING_RUNE, "a strange rune",
        {.subval = TRAP_WARDING_RUNE, .level = 10}},
}};

// Names do not identify a trap: five rows read "a gas trap" and three "a dart trap", so code must
// go by id or subval. A covered pit has the dice of the open one, {2, 6}, but level 60 instead of
// 50 and `p1` 2 instead of 1. The loose rock has neither dice nor `p1`, so disarming it is worth
// 0, and its ';' replaces the family's '^'.
inline constexpr object_family HIDDEN_TRAP_ROWS{
    {.tval = TV_HIDDEN_TRAP, .tchar = '^'}, {
    {ARROW_TRAP, "an arrow trap",
        {.subval = TRAP_ARROW, .level = 90, .damage = {1, 8}, .p1 = 3}},
    {COVERED_PIT, "a covered pit",
        {.subval = TRAP_COVERED_PIT, .level = 60, .damage = {2, 6}, .p1 = 2}},
    {TRAP_DOOR, "a trap door",
        {.subval = TRAP_DOOR_DOWN, .level = 75, .damage = {2, 8}, .p1 = 5}},
    {SLEEPING_GAS_TRAP, "a gas trap",
        {.subval = TRAP_SLEEPING_GAS, .level = 95, .damage = {1, 4}, .p1 = 3}},
    {LOOSE_ROCK, "a loose rock",
        {.subval = TRAP_LOOSE_ROCK, .level = 10, .tchar = ';'}},
    {STRENGTH_DART_TRAP, "a dart trap",
        {.subval = TRAP_STRENGTH_DART, .level = 110, .damage = {1, 4}, .p1 = 5}},
    {TELEPORT_RUNE, "a strange rune",
        {.subval = TRAP_TELEPORT, .level = 90, .p1 = 5}},
    {FALLING_ROCK_TRAP, "some loose rock",
        {.subval = TRAP_FALLING_ROCK, .level = 90, .damage = {2, 6}, .p1 = 5}},
    {CORROSION_GAS_TRAP, "a gas trap",
        {.subval = TRAP_CORROSION_GAS, .level = 105, .damage = {1, 4}, .p1 = 10}},
    {SUMMONING_RUNE, "a strange rune",
        {.subval = TRAP_SUMMONING, .level = 90, .p1 = 5}},
    {FIRE_TRAP, "a blackened spot",
        {.subval = TRAP_FIRE, .level = 110, .damage = {4, 6}, .p1 = 10, .colour = GREY}},
    {ACID_TRAP, "some corroded rock",
        {.subval = TRAP_ACID, .level = 110, .damage = {4, 6}, .p1 = 10, .colour = GREY}},
    {POISON_GAS_TRAP, "a gas trap",
        {.subval = TRAP_POISON_GAS, .level = 105, .damage = {2, 6}, .p1 = 5}},
    {BLINDNESS_GAS_TRAP, "a gas trap",
        {.subval = TRAP_BLINDNESS_GAS, .level = 110, .damage = {1, 4}, .p1 = 5}},
    {CONFUSION_GAS_TRAP, "a gas trap",
        {.subval = TRAP_CONFUSION_GAS, .level = 105, .damage = {1, 8}, .p1 = 5}},
    {SLOWING_DART_TRAP, "a dart trap",
        {.subval = TRAP_SLOWING_DART, .level = 110, .damage = {1, 8}, .p1 = 5}},
    {CONSTITUTION_DART_TRAP, "a dart trap",
        {.subval = TRAP_CONSTITUTION_DART, .level = 110, .damage = {1, 8}, .p1 = 5}},
}};
// clang-format on

} // namespace zovar
