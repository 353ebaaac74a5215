/*
 * Applies harm, healing and food to the fixture's player and checks hit points, timed effects and
 * messages. Damage from the elements is reduced by resistances or armour before it is taken off,
 * and some elements also poison the player or destroy items. Where a result hangs on chance,
 * given_luck takes a condition on the coming draws, so its ranges must match those the tested code
 * asks for.
 */
#include "character/health.h"
#include "character/hunger.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using Health = Game;

TEST_F(Health, DeathComesBelowZeroAndKeepsItsFirstCause)
{
    has_won = true;
    player.status.invuln_turns = 1;
    // Invulnerability absorbs this blow entirely. The next one takes the 10 hit points to exactly
    // 0, which is still alive.
    hurt_player(500, "a meteor");
    player.status.invuln_turns = 0;
    hurt_player(10, "a scratch");
    EXPECT_FALSE(death_flag);

    hurt_player(1, "a gnat");
    // Subtracting 40,000 from -1 in 16 bits would wrap round to 25,535, so the hit points must
    // stay negative by another way. The later blow must not replace the cause of death either.
    hurt_player(40'000, "an avalanche");
    EXPECT_TRUE(death_flag && leave_level && !has_won);
    EXPECT_EQ(death_cause.view(), "a gnat");
    EXPECT_LT(player.misc.hp, 0);
}

TEST_F(Health, HealingIsToldByItsSizeAndStopsAtTheMaximum)
{
    // The message goes by the size of the cure, not by what is gained: 14, 15 and 35 all raise 1
    // hit point to the maximum of 10, yet each is told differently.
    const std::pair<int, std::string_view> cures[] = {{4, "You feel a little better."},
                                                      {14, "You feel better."},
                                                      {15, "You feel much better."},
                                                      {35, "You feel very good."}};
    for (const auto& cure : cures) {
        player.misc.hp = 1;
        run([&] { EXPECT_TRUE(heal_wounds(cure.first)); });
        EXPECT_EQ(top_line(), cure.second);
        EXPECT_EQ(player.misc.hp, std::min(1 + cure.first, 10));
    }
    EXPECT_FALSE(heal_wounds(1));
}

TEST_F(Health, EachElementMeetsItsOwnResistances)
{
    // Resistances divide by three and stack: 100 becomes 33, then 11 with both. Without
    // resistance, body armour halves acid to 50. The player has 200 hit points at level 20, so
    // even a full 100 is survived.
    const struct {
        element_type element;
        void (*prepare)();
        int damage;
    } cases[] = {
        {EL_FIRE, [] { player.status.res_cold = player.status.res_acid = true; }, 100},
        {EL_FIRE, [] { player.status.res_fire = true, player.status.heat_res_turns = 1; }, 11},
        {EL_FROST, [] { player.status.res_cold = true, player.status.cold_res_turns = 1; }, 11},
        {EL_LIGHTNING, [] { player.status.res_lightning = true; }, 33},
        {EL_ACID, [] { player.status.res_acid = true; }, 33},
        {EL_ACID, [] { wear(CHAIN_MAIL, SLOT_BODY); }, 50},
        {EL_HOLY_ORB, [] {}, 0},
    };
    for (const auto& row : cases) {
        // Without a fresh start, the resistances set by earlier rows would weaken later strikes.
        start_afresh();
        given_character(WARRIOR, 20);
        row.prepare();
        element_strikes_player(row.element, 100, "a breath");
        EXPECT_EQ(200 - player.misc.hp, row.damage);
    }
}

TEST_F(Health, GasPoisonsAndFrostShattersPotions)
{
    given_luck([] { return rand_1_to(4) == 4; });
    element_strikes_player(EL_POISON_GAS, 4, "a breath");
    EXPECT_EQ(player.status.poison_turns, 16);

    carry(POTION_OF_WATER);
    given_luck([] { return rand_1_to(100) == 4; });
    run([] { element_strikes_player(EL_FROST, 1, "a breath"); });
    EXPECT_EQ(top_line(), "Something shatters inside your pack!");
    EXPECT_EQ(pack_count, 0);
}

TEST_F(Health, CorrosiveGasHurtsOnlyThoseWithoutArmour)
{
    given_luck([] { return rand_1_to(8) == 8; });
    acid_gas_damage("gas");
    wear(CHAIN_MAIL, SLOT_BODY);
    acid_gas_damage("gas");
    // The first gas takes the full 8 from 10 hit points. Any harm from the second would leave
    // fewer than 2.
    EXPECT_EQ(player.misc.hp, 2);
}

TEST_F(Health, ASurfeitOfFoodTurnsIntoSlowness)
{
    // Food below zero counts as zero before a meal. 12,000 + 5000 is 2000 over the limit of
    // 15,000, which gives 2000 / 50 = 40 slow turns and 15,040 food. At 20,000 the whole meal is
    // surplus, so 5000 / 50 = 100 joins the 40 turns left from the row before.
    const struct {
        std::int16_t before, after, slow_turns;
        std::string_view news;
    } meals[] = {{-500, 5000, 0, ""},
                 {10'000, 15'000, 0, "You are full."},
                 {12'000, 15'040, 40, "You are bloated from overeating."},
                 {20'000, 20'100, 140, "You are bloated from overeating."}};
    for (const auto& meal : meals) {
        player.status.food = meal.before;
        run([] { feed_player(5000); });
        EXPECT_EQ(player.status.food, meal.after);
        EXPECT_EQ(player.status.slow_turns, meal.slow_turns);
        EXPECT_EQ(top_line(), meal.news);
    }
}

} // namespace
} // namespace zovar
