/*
 * Lays out what can be worn, and shields, as compile-time tables, one `object_family` for each
 * category. The family's first braces hold the usual symbol, colour and dice, and a row's
 * designators override them where its kind differs. Colour left out of both comes out white,
 * through the default in `family_traits`. No family here gives a weight, so a row without its own
 * would fall back to 0. The rows are copied into an array of 32, and a longer list would fail to
 * compile, since the copy is evaluated as a constant.
 */
#pragma once

#include "catalogue/object_rows/row.h"

// Protection is paid for in weight and gold; what is light for its armour class is dear.
namespace zovar {

// clang-format off
inline constexpr object_family BOOT_ROWS{
    {.tval = TV_BOOTS, .tchar = ']', .colour = BROWN}, {
    {SOFT_LEATHER_SHOES, "& Pair of Soft Leather Shoes",
        {.subval = 1, .level = 1, .cost = 5, .weight = 8, .ac = 1}},
    {SOFT_LEATHER_BOOTS, "& Pair of Soft Leather Boots",
        {.subval = 2, .level = 4, .cost = 14, .weight = 18, .ac = 2}},
    {HARD_LEATHER_BOOTS, "& Pair of Hard Leather Boots",
        {.subval = 3, .level = 6, .cost = 32, .weight = 35, .damage = {1, 1}, .ac = 3}},
}};

/// A crown's price also raises its chance of magic, by a point for each hundred.
inline constexpr object_family HELM_ROWS{
    {.tval = TV_HELM, .tchar = ']'}, {
    {SOFT_LEATHER_CAP, "& Soft Leather Cap",
        {.subval = 1, .level = 2, .cost = 5, .weight = 6, .ac = 1, .colour = BROWN}},
    {HARD_LEATHER_CAP, "& Hard Leather Cap",
        {.subval = 2, .level = 4, .cost = 16, .weight = 14, .ac = 2, .colour = BROWN}},
    {METAL_CAP, "& Metal Cap",
        {.subval = 3, .level = 7, .cost = 42, .weight = 28, .damage = {1, 1}, .ac = 3}},
    {IRON_HELM, "& Iron Helm",
        {.subval = 4, .level = 20, .cost = 160, .weight = 65, .damage = {1, 2}, .ac = 5, .colour = GREY}},
    {STEEL_HELM, "& Steel Helm",
        {.subval = 5, .level = 40, .cost = 420, .weight = 55, .damage = {1, 2}, .ac = 7}},
    {SILVER_CROWN, "& Silver Crown",
        {.subval = 6, .level = 44, .cost = 500, .weight = 18, .damage = {1, 1}, .colour = BRIGHT_WHITE}},
    {GOLDEN_CROWN, "& Golden Crown",
        {.subval = 7, .level = 47, .cost = 1000, .weight = 32, .damage = {1, 1}, .colour = YELLOW}},
    {JEWEL_ENCRUSTED_CROWN, "& Jewel-Encrusted Crown",
        {.subval = 8, .level = 50, .cost = 2000, .weight = 36, .damage = {1, 1}, .colour = BRIGHT_MAGENTA}},
}};

// From hard leather armour to leather scale mail the wearer pays in accuracy: `to_hit` is -1, and
// -2 for hard leather ring mail. Leather scale mail shows what lightness is worth: against that
// ring mail it weighs 160 instead of 175, protects by 11 instead of 10, hinders by -1 instead of
// -2, and costs 390 instead of 280. Subvals run from 1 to 9 and then jump to 63 for the rags,
// which stand at level 0 and cost nothing. Neither the family nor a row gives dice here.
inline constexpr object_family SOFT_ARMOUR_ROWS{
    {.tval = TV_SOFT_ARMOUR, .tchar = '(', .colour = BROWN}, {
    {ROBE, "& Robe",
        {.subval = 1, .level = 1, .cost = 5, .weight = 15, .ac = 1, .colour = BRIGHT_MAGENTA}},
    {SOFT_LEATHER_ARMOUR, "Soft Leather Armor",
        {.subval = 2, .level = 2, .cost = 24, .weight = 70, .ac = 4}},
    {SOFT_STUDDED_LEATHER, "Soft Studded Leather",
        {.subval = 3, .level = 3, .cost = 38, .weight = 90, .ac = 5}},
    {HARD_LEATHER_ARMOUR, "Hard Leather Armor",
        {.subval = 4, .level = 5, .cost = 58, .weight = 110, .ac = 6, .to_hit = -1}},
    {HARD_STUDDED_LEATHER, "Hard Studded Leather",
        {.subval = 5, .level = 7, .cost = 130, .weight = 135, .ac = 8, .to_hit = -1}},
    {WOVEN_CORD_ARMOUR, "Woven Cord Armor",
        {.subval = 6, .level = 7, .cost = 120, .weight = 85, .ac = 7, .to_hit = -1, .colour = YELLOW}},
    {SOFT_LEATHER_RING_MAIL, "Soft Leather Ring Mail",
        {.subval = 7, .level = 10, .cost = 200, .weight = 150, .ac = 9, .to_hit = -1}},
    {HARD_LEATHER_RING_MAIL, "Hard Leather Ring Mail",
        {.subval = 8, .level = 12, .cost = 280, .weight = 175, .ac = 10, .to_hit = -2}},
    {LEATHER_SCALE_MAIL, "Leather Scale Mail",
        {.subval = 9, .level = 14, .cost = 390, .weight = 160, .ac = 11, .to_hit = -1}},
    {FILTHY_RAGS, "some Filthy Rags",
        {.subval = 63, .level = 0, .cost = 0, .weight = 12, .ac = 1, .colour = GREY}},
}};

// No row names dice, so each takes the family's {1, 3}; dice put into a row would replace them for
// that kind alone. Rusty chain mail has the weight and base armour of plain chain mail, but its
// `to_ac` of -8 brings 15 down to 7, its `to_hit` is -5 instead of -2, and it costs 20 instead of
// 640. The other penalties are -2 as far as bar chain mail and -3 from metal brigandine on.
inline constexpr object_family HARD_ARMOUR_ROWS{
    {.tval = TV_HARD_ARMOUR, .tchar = '[', .damage = {1, 3}}, {
    {METAL_SCALE_MAIL, "Metal Scale Mail",
        {.subval = 1, .level = 24, .cost = 520, .weight = 260, .ac = 14, .to_hit = -2}},
    {CHAIN_MAIL, "Chain Mail",
        {.subval = 2, .level = 26, .cost = 640, .weight = 230, .ac = 15, .to_hit = -2}},
    {RUSTY_CHAIN_MAIL, "Rusty Chain Mail",
        {.subval = 3, .level = 26, .cost = 20, .weight = 230, .ac = 15, .to_hit = -5, .to_ac = -8,
         .colour = BROWN}},
    {DOUBLE_CHAIN_MAIL, "Double Chain Mail",
        {.subval = 4, .level = 28, .cost = 820, .weight = 290, .ac = 17, .to_hit = -2}},
    {AUGMENTED_CHAIN_MAIL, "Augmented Chain Mail",
        {.subval = 5, .level = 30, .cost = 980, .weight = 280, .ac = 18, .to_hit = -2}},
    {BAR_CHAIN_MAIL, "Bar Chain Mail",
        {.subval = 6, .level = 34, .cost = 1150, .weight = 310, .ac = 19, .to_hit = -2, .colour = GREY}},
    {METAL_BRIGANDINE_ARMOUR, "Metal Brigandine Armor",
        {.subval = 7, .level = 36, .cost = 1400, .weight = 270, .ac = 20, .to_hit = -3, .colour = GREY}},
    {LAMINATED_ARMOUR, "Laminated Armor",
        {.subval = 8, .level = 38, .cost = 1550, .weight = 320, .ac = 21, .to_hit = -3}},
    {PARTIAL_PLATE_ARMOUR, "Partial Plate Armor",
        {.subval = 9, .level = 42, .cost = 1900, .weight = 300, .ac = 23, .to_hit = -3,
         .colour = BRIGHT_WHITE}},
    {METAL_LAMELLAR_ARMOUR, "Metal Lamellar Armor",
        {.subval = 10, .level = 44, .cost = 2100, .weight = 350, .ac = 24, .to_hit = -3}},
    {FULL_PLATE_ARMOUR, "Full Plate Armor",
        {.subval = 11, .level = 48, .cost = 2700, .weight = 400, .ac = 27, .to_hit = -3,
         .colour = BRIGHT_WHITE}},
    {RIBBED_PLATE_ARMOUR, "Ribbed Plate Armor",
        {.subval = 12, .level = 50, .cost = 3400, .weight = 430, .ac = 30, .to_hit = -3,
         .colour = BRIGHT_WHITE}},
}};

// A single row still needs the inner braces, because the constructor takes a list of rows. Its
// dice and `to_hit` are left at their defaults, and the grey comes from the family.
inline constexpr object_family CLOAK_ROWS{
    {.tval = TV_CLOAK, .tchar = '(', .colour = GREY}, {
    {CLOAK, "& Cloak", {.subval = 1, .level = 1, .cost = 4, .weight = 12, .ac = 1}},
}};

// The gauntlets have to name WHITE although it is the default of `family_traits`: a row's colour
// is optional, and one left out would take this family's brown. Their dice are likewise their own,
// since the family has none to lend to the leather gloves.
inline constexpr object_family GLOVE_ROWS{
    {.tval = TV_GLOVES, .tchar = ']', .colour = BROWN}, {
    {LEATHER_GLOVES, "& Set of Leather Gloves",
        {.subval = 1, .level = 1, .cost = 6, .weight = 4, .ac = 1}},
    {GAUNTLETS, "& Set of Gauntlets",
        {.subval = 2, .level = 12, .cost = 60, .weight = 22, .damage = {1, 1}, .ac = 3, .colour = WHITE}},
}};

/// A shield's dice and weight go into a bash.
inline constexpr object_family SHIELD_ROWS{
    {.tval = TV_SHIELD, .tchar = ')', .colour = BROWN}, {
    {SMALL_LEATHER_SHIELD, "& Small Leather Shield",
        {.subval = 1, .level = 3, .cost = 22, .weight = 35, .damage = {1, 2}, .ac = 2}},
    {MEDIUM_LEATHER_SHIELD, "& Medium Leather Shield",
        {.subval = 2, .level = 8, .cost = 55, .weight = 60, .damage = {1, 3}, .ac = 3}},
    {LARGE_LEATHER_SHIELD, "& Large Leather Shield",
        {.subval = 3, .level = 15, .cost = 150, .weight = 105, .damage = {1, 4}, .ac = 5}},
    {SMALL_METAL_SHIELD, "& Small Metal Shield",
        {.subval = 4, .level = 10, .cost = 110, .weight = 70, .damage = {1, 4}, .ac = 4, .colour = WHITE}},
    {MEDIUM_METAL_SHIELD, "& Medium Metal Shield",
        {.subval = 5, .level = 20, .cost = 260, .weight = 100, .damage = {2, 3}, .ac = 6, .colour = WHITE}},
    {LARGE_METAL_SHIELD, "& Large Metal Shield",
        {.subval = 6, .level = 30, .cost = 520, .weight = 150, .damage = {2, 4}, .ac = 8, .colour = WHITE}},
}};
// clang-format on

} // namespace zovar
