/*
 * Wears, drops and damages items, then compares the player's summed bonuses, status fields and
 * messages with what the items should give. Wearing an item puts it into an equipment slot, and
 * sum_equipment_bonuses rebuilds the totals from the slots. The totals exist twice, as real values
 * and as the shown ones that hold back what the player has not learnt. The burden tests use the
 * same player but compare weapon and pack weight with strength, and there the outcome also depends
 * on the previous check.
 */
#include "catalogue/objects.h"
#include "character/abilities.h"
#include "character/burden.h"
#include "character/equipment.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using WornItems = Game;
using Burden = Game;

// Replaces the flags of an ordinary ring outright, so the powers under test are the only ones it
// has. All of them share the one amount in p1.
object_rec ring_with(std::uint32_t flags, std::int16_t p1)
{
    object_rec ring = copy_object_kind(RING_OF_ADORNMENT);
    ring.flags = flags;
    ring.p1 = p1;
    return ring;
}

// Emptying the slot is followed by a new summing, so that what the tests read next reflects only
// the items still worn.
void take_off(int slot)
{
    unequip_slot(slot, std::nullopt);
    sum_equipment_bonuses();
}

TEST_F(WornItems, OnlyWhatIsKnownShowsAndTheSpareWeaponCountsForNothing)
{
    const object_rec piece{
        .kind = ROBE, .tval = TV_SOFT_ARMOUR, .number = 1, .to_hit = 1, .to_dam = 2, .ac = 4, .to_ac = 8};
    object_rec known = piece;
    known.known_bits = KN_KNOWN;
    object_rec cursed = piece;
    cursed.flags = IF_CURSED;
    object_rec bow = known;
    bow.tval = TV_LAUNCHER;

    // Real armour is 4 + 8 = 12. An unidentified piece shows its base 4 alone, and a cursed one
    // hides even that. A launcher in the weapon slot gives its bonus to hit but not its damage.
    const struct {
        object_rec item;
        int slot;
        std::array<int, 3> real, shown; // to hit, to damage, armour
    } cases[] = {{piece, SLOT_BODY, {1, 2, 12}, {0, 0, 4}},
                 {known, SLOT_BODY, {1, 2, 12}, {1, 2, 12}},
                 {cursed, SLOT_BODY, {1, 2, 12}, {0, 0, 0}},
                 {bow, SLOT_WEAPON, {1, 0, 12}, {1, 0, 12}},
                 {known, SLOT_SPARE_WEAPON, {0, 0, 0}, {0, 0, 0}}};
    for (const auto& row : cases) {
        start_afresh();
        wear(row.item, row.slot);
        const player_misc& misc = player.misc;
        EXPECT_EQ((std::array<int, 3>{misc.to_hit, misc.to_dam, misc.base_ac + misc.to_ac}), row.real);
        EXPECT_EQ((std::array<int, 3>{misc.shown_to_hit, misc.shown_to_dam, misc.shown_ac}), row.shown);
    }
}

TEST_F(WornItems, PowersComeAndGoWithTheItemButItsCursesLinger)
{
    const monster_rec& rogue = given_creature("Squint-Eyed Rogue", {2, 2});
    const int its_speed = rogue.speed;
    // Reads live values on each call, including the creature's speed through the reference. That
    // speed is taken relative to its_speed, saved before the ring goes on.
    const auto powers = [&] {
        const player_status& status = player.status;
        return std::array<int, 8>{effective_score(DEX), player.misc.search_skill, player.misc.stealth,
                                  status.speed,         rogue.speed - its_speed,  status.infra_range,
                                  status.digestion,     status.free_action};
    };
    const auto before = powers();

    wear(ring_with(IF_DEX | IF_SEARCH | IF_STEALTH | IF_SPEED | IF_INFRA | IF_REGEN | IF_SLOW_DIGEST |
                       IF_FREE_ACT | IF_BLINDNESS | IF_TIMID,
                   2),
         SLOT_LEFT_RING);
    // Wearing the ring has already counted it, so this is a second summing, and it must not add
    // the powers again: dexterity is 12 + 2 = 14, not 16. Lower speed numbers are faster, and the
    // creature's speed drops by the same 2 as the player's.
    sum_equipment_bonuses();
    EXPECT_THAT(powers(), testing::ElementsAre(14, 2, 2, -2, -2, 2, 4, true));

    take_off(SLOT_LEFT_RING);
    EXPECT_EQ(powers(), before);
    // The ring's curses work by starting timed effects, and those run on after the ring is gone.
    EXPECT_EQ(player.status.blind_turns, 1000);
    EXPECT_EQ(player.status.fear_turns, 50);
}

TEST_F(WornItems, ASustainNamesConstitutionBeforeDexterity)
{
    // A p1 of 4 names constitution, although dexterity comes before it elsewhere. The 7 on the
    // other ring lies past the six abilities and sustains nothing.
    wear(ring_with(IF_SUSTAIN, 4), SLOT_LEFT_RING);
    wear(ring_with(IF_SUSTAIN, 7), SLOT_RIGHT_RING);
    for (const ability which : ABILITIES)
        EXPECT_EQ(is_sustained(which), which == CON);
}

TEST_F(WornItems, DroppingMovesOneOrAllOrAWornItemToTheFloor)
{
    carry(STORE_RATION_OF_FOOD, 3);
    wear(CLOAK, SLOT_CLOAK);
    run([] { drop_to_floor(0, portion::one); });
    EXPECT_EQ(top_line(), "Dropped a Ration of Food.");
    run([] { drop_to_floor(0, portion::all); });
    EXPECT_EQ(top_line(), "Dropped 2 Rations of Food.");
    run([] { drop_to_floor(SLOT_CLOAK, portion::all); });
    EXPECT_THAT(top_line(), testing::StartsWith("Was wearing a Cloak"));

    // Three drops on one square leave a single floor object, the last one, because each drop takes
    // the place of what lay there.
    EXPECT_EQ(object_at(player_position()).kind, CLOAK);
    EXPECT_EQ(level_objects_end, FIRST_OBJECT_SLOT + 1);
    EXPECT_THAT((std::array{pack_count, equipment_count, pack_weight}), testing::Each(0));
}

TEST_F(WornItems, AcidEatsArmourUntilNoneIsLeft)
{
    // With nothing worn there is nothing to choose between, so not even a random number may be
    // used up.
    EXPECT_EQ(draws_made_by([] { EXPECT_FALSE(corrode_armour()); }), 0);

    object_rec& cloak = wear(CLOAK, SLOT_CLOAK);
    cloak.ac = 1;
    wear(ROBE, SLOT_BODY).flags |= IF_RES_ACID;
    // The draw picks among the worn pieces that can still be damaged, with the robe as 0 and the
    // cloak as 1. A piece that resists still counts as having taken the acid.
    const auto corrode = [this](int piece, bool taken) {
        given_luck([=] { return rand_below(2) == piece; });
        run([=] { EXPECT_EQ(corrode_armour(), taken); });
        return top_line();
    };
    EXPECT_EQ(corrode(0, true), "Your Robe resists damage!");
    EXPECT_EQ(corrode(1, true), "Your Cloak is damaged!");
    // The cloak's armour of 1 and its new penalty of -1 now cancel out, so there is nothing left
    // to eat and the call reports false.
    EXPECT_EQ(corrode(1, false), "");
    EXPECT_EQ(player.misc.to_ac, -1);
}

TEST_F(Burden, AWeaponIsTooHeavyBeyondFifteenTimesTheStrength)
{
    given_score(STR, 13);
    // 15 * 13 = 195, so this weight is exactly at the limit and still allowed.
    wear(MACE, SLOT_WEAPON).weight = 195;
    run(burden_check);
    EXPECT_EQ(top_line(), "");

    // 15 * 12 = 180 falls 15 short of the weapon's 195, and the shortfall becomes the penalty to
    // hit.
    given_score(STR, 12);
    run(burden_check);
    EXPECT_EQ(top_line(), "You have trouble wielding such a heavy weapon.");
    EXPECT_EQ(player.misc.shown_to_hit, -15);

    given_score(STR, 13);
    run(burden_check);
    EXPECT_EQ(top_line(), "You are strong enough to wield your weapon.");
    EXPECT_EQ(player.misc.shown_to_hit, 0);
}

TEST_F(Burden, EachFullLoadCostsAStepOfSpeedAndOnlyAChangeIsTold)
{
    constexpr std::string_view HEAVIER = "Your pack is so heavy that it slows you down.";
    // The rows build on each other. Slowness rises at 2521 and again at twice that, 5042. The row
    // at 5041 is silent only because the one before it had already set speed to 1.
    const struct {
        std::int16_t weight, speed;
        std::string_view news;
    } loads[] = {{2520, 0, ""},
                 {2521, 1, HEAVIER},
                 {5041, 1, ""},
                 {5042, 2, HEAVIER},
                 {0, 0, "You move more easily under the weight of your pack."}};
    given_score(STR, 18);
    for (const auto& load : loads) {
        pack_weight = load.weight;
        run(burden_check);
        EXPECT_EQ(player.status.speed, load.speed);
        EXPECT_EQ(top_line(), load.news);
    }
}

} // namespace
} // namespace zovar
