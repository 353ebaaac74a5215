/*
 * Tests magic worked on items: raising plusses, laying and lifting curses, and recharging. Items
 * are worn or carried first and held by reference, so a test can set their fields before the magic
 * and read them afterwards. Fixed luck picks the rare or the common outcome, and counts of draws
 * show how many rolls an attempt took. The recharging test also picks its item by a key passed to
 * run.
 */
#include "catalogue/objects.h"
#include "magic/enchanting.h"
#include "magic/item_magic.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using Enchanting = Game;
using Recharging = Game;

TEST_F(Enchanting, APlusRisesEasilyFromNothingAndAtItsLimitOnlyByAFluke)
{
    EXPECT_FALSE(enchant_weapon_to_hit());
    object_rec& weapon = wear(STILETTO, SLOT_WEAPON);
    weapon.flags |= IF_CURSED;
    EXPECT_EQ(draws_made_by(enchant_weapon_to_hit), 1);
    EXPECT_EQ(weapon.to_hit, 1);
    EXPECT_FALSE(weapon.has(IF_CURSED));

    // The limit for damage is the most that the weapon's own dice can roll.
    const int limit = weapon.damage.maximum();
    weapon.to_dam = static_cast<std::int16_t>(limit);
    given_luck([] { return !one_in(100); });
    run(enchant_weapon_to_damage);
    EXPECT_THAT(said(), HasSubstr("The enchantment fails."));
    // The calls repeat the rolls in the order the enchantment makes them, each using up a draw.
    // Both must succeed for the plus to pass its limit.
    given_luck([limit] { return one_in(100) && rand_below(limit) == 0; });
    run(enchant_weapon_to_damage);
    EXPECT_EQ(weapon.to_dam, limit + 1);
}

TEST_F(Enchanting, TheGreatEnchantmentsTryOnceOrTwiceOnWeaponsAndOnceMoreOnArmour)
{
    object_rec& weapon = wear(STILETTO, SLOT_WEAPON);
    object_rec& robe = wear(ROBE, SLOT_BODY);
    for (int round = 0; round < 20; ++round) {
        // Starting again from -10 keeps the plusses far from their limits. One or two tries give
        // -9 or -8 on the weapon, and two or three give -8 or -7 on the robe.
        weapon.to_hit = weapon.to_dam = robe.to_ac = -10;
        run(greatly_enchant_weapon);
        run(greatly_enchant_armour);
        EXPECT_THAT(weapon.to_hit, testing::AnyOf(-9, -8));
        EXPECT_THAT(weapon.to_dam, testing::AnyOf(-9, -8));
        EXPECT_THAT(robe.to_ac, testing::AnyOf(-8, -7));
    }
}

TEST_F(Enchanting, ArmourIsDrawnByLotUnlessAPieceIsCursed)
{
    object_rec& cap = wear(METAL_CAP, SLOT_HEAD);
    object_rec& gloves = wear(LEATHER_GLOVES, SLOT_HANDS);
    // The lot falls on the gloves, although the cap was put on first.
    given_luck([] { return rand_below(2) == 0; });
    run(enchant_armour);
    EXPECT_EQ(gloves.to_ac, 1);

    // With both pieces cursed the cap is treated, and the gloves keep their curse, as one reading
    // helps one piece.
    cap.flags = gloves.flags = IF_CURSED;
    EXPECT_EQ(draws_made_by(enchant_armour), 2);
    EXPECT_EQ(cap.to_ac, 1);
    EXPECT_TRUE(gloves.has(IF_CURSED));
}

TEST_F(Enchanting, ACurseTakesTheMagicWithItAndLiftingItSparesTheLight)
{
    object_rec swift = copy_object_kind(SOFT_LEATHER_BOOTS);
    // The speed must be on the boots before they are worn, so that wearing them grants it.
    swift.flags = IF_SPEED;
    swift.p1 = 1;
    const object_rec& boots = wear(swift, SLOT_FEET);
    wear(WOODEN_TORCH, SLOT_LIGHT).flags |= IF_CURSED;

    run(curse_armour);
    // Equality shows that the speed flag is gone as well. The bonus from wearing must be taken
    // back too, which the player's speed of 0 confirms.
    EXPECT_EQ(boots.flags, IF_CURSED);
    EXPECT_LE(boots.to_ac, -2);
    EXPECT_EQ(player.status.speed, 0);

    EXPECT_TRUE(remove_curses());
    // The cursed torch is still worn, yet the second call finds nothing to lift: the light is left
    // out of the search.
    EXPECT_FALSE(remove_curses());
    EXPECT_TRUE(carried_items[SLOT_LIGHT].has(IF_CURSED));
}

TEST_F(Recharging, AddsChargesThatThePlayerCannotCountOrDestroysTheDevice)
{
    run([] { EXPECT_FALSE(add_charges(60)); });
    EXPECT_EQ(said(), "You have nothing to recharge.");

    object_rec& wand = carry(WAND_OF_LIGHT);
    wand.level = 20;
    wand.p1 = 10;
    wand.known_bits = KN_KNOWN;
    // The first roll avoids destroying the wand and the second is the highest of its three values.
    // Together they add 5 charges, from 10 to 15, and the count is no longer known.
    given_luck([] { return !one_in(8) && rand_below(3) == 2; });
    run([] { add_charges(60); }, "a");
    EXPECT_EQ(wand.p1, 15);
    EXPECT_FALSE(wand.is_identified());

    // No luck is arranged here, so a wand with this many charges has to be destroyed whatever the
    // roll. The call still returns true, because the attempt was made.
    wand.p1 = 72;
    run([] { EXPECT_TRUE(add_charges(60)); }, "a");
    EXPECT_EQ(top_line(), "There is a bright flash of light.");
    EXPECT_EQ(pack_count, 0);
}

} // namespace
} // namespace zovar
