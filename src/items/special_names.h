/*
 * Holds the names an object can be given as compile-time tables, one row to a name, with its
 * weight, flags, bonuses and price. A table goes as a span to give_random_name, which draws a row
 * by weight and passes it to give_name. Rows state just what differs from the defaults of
 * special_name, so a row without chances weighs 1 and one without a bonus adds nothing. Giving a
 * name replaces the suffix, merges the flag bits and adds the numbers to those the object has, so
 * a second name would pile up on the first.
 */
#pragma once

#include "zovar/object.h"

#include <array>
#include <cstdint>
#include <span>

// The special names that the magic roll hands out, and the powers that come with each.
namespace zovar {

/// `base`, and a roll of 1 to `die` if there is one, all times `factor`.
struct rolled_amount {
    int base = 0;
    // With 0 nothing is rolled and the result is fixed: {.base = 5} gives 5, while {.base = 5,
    // .die = 5} gives 6 to 10.
    int die = 0;
    // Applied after base and roll are added up. {.base = 1, .die = 4, .factor = 5} gives 10, 15,
    // 20 or 25, and {.die = 5, .factor = -1} gives -1 to -5.
    int factor = 1;
};

struct special_name {
    // The shares of a table need no fixed total, since give_random_name adds them up itself. In
    // MISSILE_NAMES they come to 10, so SFX_OF_SLAYING is drawn 3 times in 10; a new row makes all
    // the others rarer.
    int chances = 1; ///< its share of the draw, among those of its table
    suffix_id suffix = SFX_NONE;
    std::uint32_t flags = 0;
    int to_hit = 0;
    int to_dam = 0;
    rolled_amount to_ac{};
    // Added to the p1 the object already has, not put in its place.
    rolled_amount p1{};
    // Merged into the object's bits, so a name can set some but clear none.
    std::uint8_t known_bits = 0;
    int cost = 0;
    // Multiplied by the object's whole p1 after the roll, including what it had before the name. A
    // negative p1 would lower the cost.
    int cost_per_p1 = 0;
};

/// Gives an object the name, and adds all that comes with it.
void give_name(object_rec& item, const special_name& name);

/// Draws a name from a table and gives it.
void give_random_name(object_rec& item, std::span<const special_name> table);

// One mask for the rows that grant all four resistances together: SFX_DEFENDER, SFX_RESIST_ALL and
// SFX_OF_THE_MAGI.
inline constexpr std::uint32_t ALL_RESISTANCES = IF_RES_FIRE | IF_RES_ACID | IF_RES_COLD | IF_RES_LIGHTNING;

// clang-format off
inline constexpr auto MISSILE_NAMES = std::to_array<special_name>({
    {.chances = 3, .suffix = SFX_OF_SLAYING, .to_hit = 5, .to_dam = 5, .cost = 20},
    {.chances = 2, .suffix = SFX_OF_FIRE, .flags = IF_BRAND_FIRE, .to_hit = 2, .to_dam = 4, .cost = 25},
    {.chances = 2, .suffix = SFX_OF_SLAY_EVIL, .flags = IF_SLAY_EVIL, .to_hit = 3, .to_dam = 3, .cost = 25},
    {.chances = 2, .suffix = SFX_OF_SLAY_ANIMAL, .flags = IF_SLAY_ANIMAL, .to_hit = 2, .to_dam = 2,
     .cost = 30},
    {.chances = 1, .suffix = SFX_OF_DRAGON_SLAYING, .flags = IF_SLAY_DRAGON, .to_hit = 3, .to_dam = 3,
     .cost = 35},
});

// The shares add up to 16: each of the two brands comes 3 times in 16, SFX_HOLY_AVENGER and
// SFX_DEFENDER once each. On a weapon whose p1 was 0, SFX_DEFENDER rolls 1 to 3 and so adds 8000
// to 9000 gold.
inline constexpr auto WEAPON_NAMES = std::to_array<special_name>({
    {.chances = 1, .suffix = SFX_HOLY_AVENGER,
     .flags = IF_STR | IF_SLAY_EVIL | IF_SLAY_UNDEAD | IF_SUSTAIN | IF_SEE_INVIS,
     .to_hit = 5, .to_dam = 5, .to_ac = {.die = 4}, .p1 = {.die = 4}, .cost = 10000, .cost_per_p1 = 500},
    {.chances = 1, .suffix = SFX_DEFENDER,
     .flags = IF_STEALTH | IF_REGEN | ALL_RESISTANCES | IF_FREE_ACT | IF_SEE_INVIS | IF_FEATHER,
     .to_hit = 3, .to_dam = 3, .to_ac = {.base = 5, .die = 5}, .p1 = {.die = 3},
     .cost = 7500, .cost_per_p1 = 500},
    {.chances = 2, .suffix = SFX_SLAY_ANIMAL, .flags = IF_SLAY_ANIMAL,
     .to_hit = 2, .to_dam = 2, .cost = 3000},
    {.chances = 2, .suffix = SFX_SLAY_DRAGON, .flags = IF_SLAY_DRAGON,
     .to_hit = 3, .to_dam = 3, .cost = 4000},
    {.chances = 2, .suffix = SFX_SLAY_EVIL, .flags = IF_SLAY_EVIL,
     .to_hit = 3, .to_dam = 3, .cost = 4000},
    {.chances = 2, .suffix = SFX_SLAY_UNDEAD, .flags = IF_SLAY_UNDEAD | IF_SEE_INVIS,
     .to_hit = 3, .to_dam = 3, .cost = 5000},
    {.chances = 3, .suffix = SFX_FIRE_BRAND, .flags = IF_BRAND_FIRE,
     .to_hit = 1, .to_dam = 3, .cost = 2000},
    {.chances = 3, .suffix = SFX_FROST_BRAND, .flags = IF_BRAND_FROST,
     .to_hit = 1, .to_dam = 1, .cost = 1200},
});

/// For body armour and shields.
inline constexpr auto ARMOUR_NAMES = std::to_array<special_name>({
    {.chances = 1, .suffix = SFX_RESIST_ALL, .flags = ALL_RESISTANCES, .to_ac = {.base = 5}, .cost = 2500},
    {.chances = 1, .suffix = SFX_RESIST_ACID, .flags = IF_RES_ACID, .cost = 1000},
    {.chances = 2, .suffix = SFX_RESIST_FIRE, .flags = IF_RES_FIRE, .cost = 600},
    {.chances = 2, .suffix = SFX_RESIST_COLD, .flags = IF_RES_COLD, .cost = 600},
    {.chances = 3, .suffix = SFX_RESIST_LIGHTNING, .flags = IF_RES_LIGHTNING, .cost = 500},
});

// The shares add up to 12, so SFX_OF_SPEED comes once in 12 and SFX_OF_SLOW_DESCENT 7 times. Speed
// adds a fixed 1 to p1, where stealth rolls 1 to 3.
inline constexpr auto BOOT_NAMES = std::to_array<special_name>({
    {.chances = 1, .suffix = SFX_OF_SPEED, .flags = IF_SPEED,
     .p1 = {.base = 1}, .known_bits = KN_FORCE_P1, .cost = 5000},
    {.chances = 4, .suffix = SFX_OF_STEALTH, .flags = IF_STEALTH,
     .p1 = {.die = 3}, .known_bits = KN_FORCE_P1, .cost = 500},
    {.chances = 7, .suffix = SFX_OF_SLOW_DESCENT, .flags = IF_FEATHER, .cost = 250},
});

// Without shares of their own the three rows are equally likely, and without a cost they leave the
// price alone. SFX_OF_SLOWNESS has the same flag as SFX_OF_SPEED; the sign of p1 tells them apart.
// SFX_OF_GREAT_MASS brings its suffix and nothing else.
inline constexpr auto CURSED_BOOT_NAMES = std::to_array<special_name>({
    {.suffix = SFX_OF_SLOWNESS, .flags = IF_SPEED, .p1 = {.base = -1}, .known_bits = KN_FORCE_P1},
    {.suffix = SFX_OF_NOISE, .flags = IF_AGGRAVATE},
    {.suffix = SFX_OF_GREAT_MASS},
});

// An even draw between the two. The SFX_OF_SLAYING row holds no to_hit, to_dam or cost, so the
// name itself leaves those of the object as they were.
inline constexpr auto GLOVE_NAMES = std::to_array<special_name>({
    {.suffix = SFX_OF_FREE_ACTION, .flags = IF_FREE_ACT, .cost = 1000},
    {.suffix = SFX_OF_SLAYING, .known_bits = KN_ALWAYS_BONUS},
});

// Neither row has a p1, so the object keeps the one it had when the name was given, and
// KN_FORCE_P1 is set all the same.
inline constexpr auto CURSED_GLOVE_NAMES = std::to_array<special_name>({
    {.suffix = SFX_OF_CLUMSINESS, .flags = IF_DEX, .known_bits = KN_FORCE_P1},
    {.suffix = SFX_OF_WEAKNESS, .flags = IF_STR, .known_bits = KN_FORCE_P1},
});

// A single name rather than a table, so it goes to give_name and involves no draw.
inline constexpr special_name CLOAK_OF_PROTECTION{.suffix = SFX_OF_PROTECTION, .cost = 250};
// Has the same flag, p1 roll and cost as the SFX_OF_STEALTH row of BOOT_NAMES; a change to one
// does not reach the other.
inline constexpr special_name CLOAK_OF_STEALTH{
    .suffix = SFX_OF_STEALTH, .flags = IF_STEALTH, .p1 = {.die = 3}, .known_bits = KN_FORCE_P1, .cost = 500};

// Each row is drawn one time in three. None has a bonus or a penalty in numbers, so the object's
// to_ac passes through unchanged.
inline constexpr auto CURSED_CLOAK_NAMES = std::to_array<special_name>({
    {.suffix = SFX_OF_IRRITATION, .flags = IF_AGGRAVATE, .known_bits = KN_ALWAYS_BONUS},
    {.suffix = SFX_OF_VULNERABILITY},
    {.suffix = SFX_OF_ENVELOPING, .known_bits = KN_ALWAYS_BONUS},
});

// These have no flat cost, so the name's price comes from p1 alone. From a p1 of 0,
// SFX_OF_INFRA_VISION rolls 2 to 5 and adds 500 to 1250 gold.
inline constexpr auto HELM_NAMES = std::to_array<special_name>({
    {.suffix = SFX_OF_INTELLIGENCE, .flags = IF_INT,
     .p1 = {.die = 2}, .known_bits = KN_FORCE_P1, .cost_per_p1 = 500},
    {.suffix = SFX_OF_WISDOM, .flags = IF_WIS,
     .p1 = {.die = 2}, .known_bits = KN_FORCE_P1, .cost_per_p1 = 500},
    {.suffix = SFX_OF_INFRA_VISION, .flags = IF_INFRA,
     .p1 = {.base = 1, .die = 4}, .known_bits = KN_FORCE_P1, .cost_per_p1 = 250},
});

// Six equal shares. From a p1 of 0, SFX_OF_SEEING reaches 10 to 25 in steps of 5 and adds 2000 to
// 3500 gold, which is why its cost_per_p1 is smaller than that of the rows rolling 1 to 3.
// SFX_OF_BEAUTY costs 750 whatever it rolls.
inline constexpr auto CROWN_NAMES = std::to_array<special_name>({
    {.suffix = SFX_OF_MIGHT, .flags = IF_STR | IF_DEX | IF_CON | IF_FREE_ACT,
     .p1 = {.die = 3}, .known_bits = KN_FORCE_P1, .cost = 1000, .cost_per_p1 = 500},
    {.suffix = SFX_OF_LORDLINESS, .flags = IF_WIS | IF_CHR,
     .p1 = {.die = 3}, .known_bits = KN_FORCE_P1, .cost = 1000, .cost_per_p1 = 500},
    {.suffix = SFX_OF_THE_MAGI, .flags = IF_INT | ALL_RESISTANCES,
     .p1 = {.die = 3}, .known_bits = KN_FORCE_P1, .cost = 3000, .cost_per_p1 = 500},
    {.suffix = SFX_OF_BEAUTY, .flags = IF_CHR,
     .p1 = {.die = 3}, .known_bits = KN_FORCE_P1, .cost = 750},
    {.suffix = SFX_OF_SEEING, .flags = IF_SEE_INVIS | IF_SEARCH,
     .p1 = {.base = 1, .die = 4, .factor = 5}, .known_bits = KN_FORCE_P1, .cost = 1000, .cost_per_p1 = 100},
    {.suffix = SFX_OF_REGENERATION, .flags = IF_REGEN, .cost = 1500},
});

/// For helms and crowns alike.
inline constexpr auto CURSED_HELM_NAMES = std::to_array<special_name>({
    {.suffix = SFX_OF_STUPIDITY, .flags = IF_INT, .p1 = {.die = 5, .factor = -1}, .known_bits = KN_FORCE_P1},
    {.suffix = SFX_OF_DULLNESS, .flags = IF_WIS, .p1 = {.die = 5, .factor = -1}, .known_bits = KN_FORCE_P1},
    {.suffix = SFX_OF_BLINDNESS, .flags = IF_BLINDNESS},
    {.suffix = SFX_OF_TIMIDNESS, .flags = IF_TIMID},
    {.suffix = SFX_OF_WEAKNESS, .flags = IF_STR, .p1 = {.die = 5, .factor = -1}, .known_bits = KN_FORCE_P1},
    {.suffix = SFX_OF_TELEPORTATION, .flags = IF_TELEPORT},
    {.suffix = SFX_OF_UGLINESS, .flags = IF_CHR, .p1 = {.die = 5, .factor = -1}, .known_bits = KN_FORCE_P1},
});
// clang-format on

} // namespace zovar
