/*
 * Checks the wording objdes gives an object, often as a pair from both_forms: the brief form, a
 * bar, then the full one. The helpers build the records: stack_of sets a count, identified sets
 * the known bits, and looking searches for a deal that gives the kind a wanted flavour. Flavours
 * and what is known of them are shared state, so a description can depend on the latest shuffle
 * and marks as well as on the record.
 */
#include "catalogue/objects.h"
#include "items/flavours.h"
#include "items/naming.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using Naming = Terminal;

/// An object of a kind, with a flavour of this name dealt to it.
object_rec looking(std::string_view flavour, object_id kind)
{
    const object_rec item = copy_object_kind(kind);
    // Moves on one seed at a time until the name comes up, so a flavour that this kind cannot be
    // dealt would loop forever. Each call deals afresh, so describe a record from an earlier call
    // before making the next.
    for (shuffle_flavours(); flavour_name(item) != flavour; shuffle_flavours())
        ++flavour_seed;
    return item;
}

object_rec stack_of(int count, object_id kind)
{
    object_rec item = copy_object_kind(kind);
    item.number = count;
    return item;
}

object_rec identified(object_id kind, std::uint8_t more_bits = 0)
{
    object_rec item = copy_object_kind(kind);
    item.known_bits = KN_KNOWN | KN_FROM_STORE | more_bits;
    return item;
}

std::string both_forms(const object_rec& item)
{
    return objdes(item, name_form::brief) + " | " + objdes(item);
}

TEST_F(Naming, CountsArticlesAndPlurals)
{
    // A count of zero gives a plural with "no more", and a count of one picks "a" or "an" by the
    // next letter. Copper, the staircase and the Temple keep their full stop even in the brief
    // form.
    const std::pair<object_rec, std::string_view> cases[] = {
        {stack_of(3, STORE_WOODEN_TORCH), "Wooden Torches | 3 Wooden Torches with 4000 turns of light."},
        {stack_of(1, STORE_WOODEN_TORCH), "Wooden Torch | a Wooden Torch with 4000 turns of light."},
        {stack_of(0, FLASK_OF_OIL), "Flasks of Oil | no more Flasks of Oil."},
        {stack_of(0, SHARDS_OF_POTTERY), "shards of pottery | no more shards of pottery."},
        {stack_of(1, ARROW), "Arrow | an Arrow (1d4)."},
        {stack_of(1, IRON_SPIKE), "Iron Spike | an Iron Spike."},
        {stack_of(1, LIGHT_CROSSBOW), "Light Crossbow | a Light Crossbow (x3)."},
        {stack_of(2, MAGICK_I), "Books of Magic Spells [Magick I] | 2 Books of Magic Spells [Magick I]."},
        {stack_of(1, COPPER), "copper. | copper."},
        {stack_of(1, OPEN_DOOR), "open door | an open door."},
        {stack_of(1, UP_STAIRCASE), "an up staircase. | an up staircase."},
        {stack_of(1, TEMPLE_ENTRANCE), "the entrance to the Temple. | the entrance to the Temple."},
        {object_rec{}, "Error in objdes() | Error in objdes()"},
    };
    for (const auto& [item, expected] : cases)
        EXPECT_EQ(both_forms(item), expected);
}

TEST_F(Naming, AFlavourDisguisesAKindUntilItIsLearnt)
{
    object_rec amulet = looking("Amber", AMULET_OF_WISDOM);
    amulet.p1 = 2;
    EXPECT_EQ(both_forms(amulet), "Amber Amulet | an Amber Amulet.");
    amulet.known_bits = KN_CURSE_FELT;
    EXPECT_EQ(both_forms(amulet), "Amber Amulet | an Amber Amulet {damned}.");
    amulet.known_bits = KN_KNOWN;
    mark_flavour_known(amulet);
    EXPECT_EQ(both_forms(amulet), "Amulet of Wisdom | an Amulet of Wisdom (+2).");

    EXPECT_EQ(objdes(looking("Plaid", MUSHROOM_OF_RESTORATION)), "a Plaid Mushroom.");
    EXPECT_EQ(objdes(looking("Plaid", MOLD_OF_POISON)), "a Hairy Plaid Mold.");
    // The bits on the record alone are enough for the kind's name to replace the flavour.
    EXPECT_EQ(objdes(identified(MOLD_OF_MAJOR_CURES)), "a Hairy Mold of Major Cures.");

    const object_rec scrolls = stack_of(2, SCROLL_OF_LIGHT);
    EXPECT_EQ(objdes(scrolls), "2 Scrolls titled \"" + std::string(flavour_name(scrolls)) + "\".");
}

TEST_F(Naming, MarksComeInOrderBeforeTheInscription)
{
    object_rec potion = looking("Light Blue", POTION_OF_HEALING);
    mark_flavour_tried(potion);
    potion.inscription = "cheap";
    EXPECT_EQ(both_forms(potion), "Light Blue Potion | a Light Blue Potion {tried cheap}.");
    potion.known_bits = KN_CURSE_FELT | KN_NO_CHARGES | KN_MAGIC_FELT;
    EXPECT_EQ(objdes(potion), "a Light Blue Potion {tried magik empty damned cheap}.");
    // The store bit reveals the kind and hides the tried mark. The inscription must come out as
    // typed, although %s and ~ look like formatting.
    potion.known_bits = KN_FROM_STORE;
    potion.inscription = "100%s~";
    EXPECT_EQ(objdes(potion), "a Potion of Healing {100%s~}.");
}

TEST_F(Naming, AWeaponShowsItsMagicOnceIdentified)
{
    object_rec stiletto = copy_object_kind(STILETTO);
    stiletto.to_hit = 3;
    stiletto.to_dam = 4;
    stiletto.known_bits = KN_ALWAYS_BONUS | KN_KNOWN;
    EXPECT_EQ(both_forms(stiletto), "Dagger (Stiletto) | a Dagger (Stiletto) (1d4) (+3,+4).");

    stiletto.suffix = SFX_HOLY_AVENGER;
    stiletto.flags = IF_STR;
    stiletto.to_ac = 2;
    stiletto.p1 = 1;
    EXPECT_EQ(objdes(stiletto), "a Dagger (Stiletto) (HA) (1d4) (+3,+4) [+2] (+1 to STR).");
    // Without KN_KNOWN the suffix, the hit, damage and armour bonuses and p1 all vanish, though
    // the record still has them.
    stiletto.known_bits = KN_ALWAYS_BONUS;
    EXPECT_EQ(both_forms(stiletto), "Dagger (Stiletto) | a Dagger (Stiletto) (1d4).");
}

TEST_F(Naming, ArmourShowsItsClassInBrackets)
{
    EXPECT_EQ(both_forms(identified(FILTHY_RAGS)), "Filthy Rags | some Filthy Rags [1,+0].");
    EXPECT_EQ(objdes(copy_object_kind(HARD_LEATHER_ARMOUR)), "Hard Leather Armor [6].");

    object_rec leather = identified(HARD_LEATHER_ARMOUR);
    leather.to_ac = 2;
    // The (-1) comes from the catalogue record; unidentified, as above, it stays hidden.
    EXPECT_EQ(both_forms(leather), "Hard Leather Armor | Hard Leather Armor (-1) [6,+2].");

    object_rec crown = identified(GOLDEN_CROWN, KN_FORCE_P1);
    crown.suffix = SFX_OF_BEAUTY;
    // A base of 0 is still printed once the crown is identified.
    crown.ac = 0;
    crown.p1 = 3;
    EXPECT_EQ(objdes(crown), "a Golden Crown of Beauty [0,+0] (+3).");
}

TEST_F(Naming, WhatP1MeansDependsOnTheCategory)
{
    // Zero is printed for the wand's charges and the shovel's bonus. The ring of WOE shows to_ac
    // in square brackets and p1 in round ones, KN_HIDE_P1 drops p1, and the ration shows none.
    EXPECT_EQ(objdes(identified(WAND_OF_WONDER)), "a Wand of Wonder (0 charges).");
    EXPECT_EQ(objdes(identified(SHOVEL)), "a Shovel (1d2) (+0).");
    EXPECT_EQ(objdes(identified(RING_OF_WOE)), "a Ring of WOE [-3] (-5).");
    EXPECT_EQ(objdes(identified(RING_OF_SUSTAIN_WISDOM, KN_HIDE_P1)), "a Ring of Sustain Wisdom.");
    EXPECT_EQ(objdes(identified(RATION_OF_FOOD)), "a Ration of Food.");
}

} // namespace
} // namespace zovar
