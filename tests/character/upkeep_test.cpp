/*
 * Runs the player's share of each game turn and watches timed effects, light, hunger, recovery,
 * resting, recall and random teleportation. Tests put turn counts or supplies straight into the
 * player, and pass lets a number of turns go by and returns everything said in them. An effect
 * starts on the first turn that finds its count above zero, and ends on the turn that brings the
 * count to zero. The number of turns passed is therefore exact, and one more or less would miss
 * the change being tested.
 */
#include "character/equipment.h"
#include "character/upkeep.h"
#include "support/fixture.h"

namespace zovar {
namespace {

class Upkeep : public Game {
protected:
    /// Lets turns go by without a command or a creature, and returns what was said in them.
    std::string pass(int turns = 1)
    {
        run([turns] {
            for (int turn = 0; turn < turns; ++turn) {
                // The clock moves before the upkeep, since some effects strike only on certain
                // turn numbers.
                ++game_turn;
                run_upkeep();
            }
        });
        return said();
    }

    // Puts the player at rest by hand. A rest slows digestion by one and its end gives that back,
    // so leaving out the decrement would let digestion drift upwards with each rest.
    static void given_rest(std::int16_t turns)
    {
        set_status(ST_RESTING);
        player.status.rest_turns = turns;
        --player.status.digestion;
    }
};

TEST_F(Upkeep, EveryTimedEffectStartsOnceAndGivesBackWhatItGave)
{
    using values =
        std::array<int, 6>; // what it adds to hit points, fighting, shooting, armour, speed, infravision
    const struct {
        std::int16_t player_status::* turns;
        std::string_view start, end;
        values gives = {};
        std::string_view shown = {};
    } effects[] = {
        {&player_status::hero_turns, "You feel like a HERO!", "The heroism wears off.", {10, 12, 12}},
        {&player_status::berserk_turns,
         "You feel like a SUPER HERO!",
         "The super heroism wears off.",
         {20, 24, 24}},
        {&player_status::blind_turns, "", "The veil of darkness lifts.", {}, "Blind"},
        {&player_status::confused_turns, "", "You feel less confused now.", {}, "Confused"},
        {&player_status::fear_turns, "", "You feel bolder now.", {}, "Afraid"},
        {&player_status::poison_turns, "", "You feel better.", {}, "Poisoned"},
        {&player_status::fast_turns,
         "You feel yourself moving faster.",
         "You feel yourself slow down.",
         {0, 0, 0, 0, -1}},
        {&player_status::slow_turns,
         "You feel yourself moving slower.",
         "You feel yourself speed up.",
         {0, 0, 0, 0, 1}},
        {&player_status::halluc_turns, "", ""},
        {&player_status::paralysed_turns, "", ""},
        {&player_status::prot_evil_turns, "", "You no longer feel safe from evil."},
        {&player_status::invuln_turns,
         "Your skin turns into steel!",
         "Your skin returns to normal.",
         {0, 0, 0, 100}},
        {&player_status::bless_turns, "You feel righteous!", "The prayer has expired.", {0, 5, 5, 2}},
        {&player_status::heat_res_turns, "", "You no longer feel safe from flame."},
        {&player_status::cold_res_turns, "", "You no longer feel safe from cold."},
        {&player_status::infra_turns, "", "", {0, 0, 0, 0, 0, 1}},
    };
    // Maximum hit points are taken relative to the starting 10; the other five start from zero. An
    // effect that ends properly therefore brings back all zeros.
    const auto given = [] {
        const player_misc& misc = player.misc;
        return values{misc.max_hp - 10, misc.fight_skill,    misc.shoot_skill,
                      misc.base_ac,     player.status.speed, player.status.infra_range};
    };
    for (const auto& effect : effects) {
        // The subtraction gives the row number, which works only because effect is a reference
        // into the array and not a copy.
        SCOPED_TRACE(&effect - effects);
        player.status.*effect.turns = 3;
        sum_equipment_bonuses(); // a change of equipment before the start must not count the effect twice
        EXPECT_EQ(pass(2), effect.start);
        EXPECT_EQ(given(), effect.gives);
        EXPECT_THAT(screen_line(23), HasSubstr(effect.shown));
        // Rebuilding the totals in the middle of an effect must keep its share, or ending it would
        // take away more than is there.
        sum_equipment_bonuses();

        // A count of 3 falls to 1 in the first two turns. The third turn ends the effect, and the
        // fourth shows that the ending is told only once.
        EXPECT_EQ(pass(2), effect.end);
        EXPECT_EQ(player.status.*effect.turns, 0);
        EXPECT_EQ(given(), values{});
        EXPECT_LE(player.misc.hp, 10);
        EXPECT_EQ(screen_line(23), "");
    }
}

TEST_F(Upkeep, TimedSightOfTheInvisibleDoesNotTakeARingsAlong)
{
    player.status.see_inv_turns = 2;
    pass();
    EXPECT_TRUE(player.status.sees_invisible);
    pass();
    EXPECT_FALSE(player.status.sees_invisible);

    // The timed sight runs out on this very turn, but the ring still grants it, so the flag must
    // not simply be cleared.
    wear(RING_OF_SEE_INVISIBLE, SLOT_LEFT_RING);
    player.status.see_inv_turns = 1;
    pass();
    EXPECT_TRUE(player.status.sees_invisible);
}

TEST_F(Upkeep, HeroismEndsFearAndKeepsItAway)
{
    player.status.fear_turns = 50;
    pass();
    player.status.hero_turns = 10;
    EXPECT_THAT(pass(), HasSubstr("You feel bolder now."));

    // Heroism is still running, so the new fear is removed before it takes hold and nothing is
    // said about it.
    player.status.fear_turns = 50;
    EXPECT_EQ(pass(), "");
    EXPECT_FALSE(is_afraid() || has_status(ST_AFRAID));
}

TEST_F(Upkeep, PoisonHurtsTheFrailMostAndStopsHealing)
{
    // A count of 7 hurts on six turns, and the seventh only cures. The frailest loses 4 a turn, 24
    // in all. The sturdy are hurt on every second or every third turn, for 3 or 2, and any six
    // turns in a row give those totals. Hit points stay well below the maximum, so any healing
    // would show up as less damage.
    for (const auto& [constitution, damage] :
         {std::pair{3, 24}, {5, 18}, {6, 12}, {16, 6}, {116, 3}, {117, 2}}) {
        given_character(WARRIOR, 40);
        given_score(CON, constitution);
        player.misc.hp = 100;
        player.status.poison_turns = 7;
        pass(7);
        EXPECT_EQ(100 - player.misc.hp, damage) << constitution;
    }
}

TEST_F(Upkeep, ALightGrowsFaintAndGoesOut)
{
    // The reference is bound to the worn torch's own p1, so the test can read and change the fuel
    // in place. This turn burns 41 down to 40, which is not yet low enough to draw for a warning.
    std::int16_t& fuel = wear(WOODEN_TORCH, SLOT_LIGHT).p1 = 41;
    player_light_on = false;
    EXPECT_EQ(draws_made_by([&] { pass(); }), 0);
    EXPECT_TRUE(player_light_on);

    given_luck([] { return one_in(5); });
    EXPECT_EQ(pass(), "Your light is growing faint.");
    // The last unit burns on the first of the two turns. The second shows that a dead light is not
    // reported again.
    fuel = 1;
    EXPECT_EQ(pass(2), "Your light has gone out!");
    EXPECT_FALSE(player_light_on);
    EXPECT_EQ(fuel, 0);
}

TEST_F(Upkeep, HungerWarnsTwiceThenFellsAndKills)
{
    player.status.food = 2000;
    EXPECT_EQ(pass(), "");
    // Digestion takes 2 a turn, so food goes from 1998 to 998 here and to 298 after the next 350
    // turns. Each stretch ends just as the next stage comes within reach.
    EXPECT_EQ(pass(500), "You are getting hungry.");
    EXPECT_EQ(pass(350), "You are getting weak from hunger.");
    EXPECT_EQ(screen_line(23), "Weak");

    given_luck([] { return one_in(8) && rand_1_to(5) == 5; });
    EXPECT_EQ(pass(), "You faint from the lack of food.");
    // The draw gives 5 turns of paralysis, and the fainting turn already uses up one of them.
    EXPECT_EQ(player.status.paralysed_turns, 4);

    player.status.food = -25;
    // Three steps of haste cost 9 on top of the usual 2, so -25 becomes -36.
    player.status.speed = -3; // haste eats its square
    pass();
    EXPECT_EQ(player.status.food, -36);
    EXPECT_EQ(player.misc.hp, 8);
    // At the 2 points just lost, four turns would take the remaining 8 to exactly 0, which is not
    // death. The loss has to grow as the hunger does.
    pass(4);
    EXPECT_EQ(death_cause.view(), "starvation");
}

TEST_F(Upkeep, RecoveryDependsOnFoodRestAndRegeneration)
{
    // Recovery halves below 1000 food and drops to a third of that below 300. For the last row,
    // regeneration makes 197 * 3 / 2 = 295 and rest doubles it to 590; the other order would give
    // 591.
    const struct {
        std::int16_t food;
        bool resting, regenerating;
        int rate;
    } cases[] = {
        {1000, false, false, 197}, {300, false, false, 98}, {299, false, false, 33}, {5000, true, true, 590}};
    for (const auto& row : cases) {
        given_character(MAGE, 10);
        player.misc.hp = player.misc.mana = 0;
        player.misc.max_mana = 20;
        player.status.food = row.food;
        player.status.regenerates = row.regenerating;
        if (row.resting)
            given_rest(10);
        pass();
        // Each gain is the maximum times the rate plus a fixed amount, with maxima of 100 hit
        // points and 20 mana.
        EXPECT_EQ(player.misc.hp_frac, 100 * row.rate + 1442);
        EXPECT_EQ(player.misc.mana_frac, 20 * row.rate + 524);
    }
}

TEST_F(Upkeep, ARestEndsWithItsCountOrFullHealthOrAKey)
{
    given_rest(3);
    pass(2);
    EXPECT_TRUE(is_resting());
    pass();
    EXPECT_FALSE(is_resting());

    player.misc.hp = 9;
    given_rest(REST_AS_NEEDED);
    // Each resting turn adds 10 * 394 + 1442 = 5382 to the fraction. Twelve make 64,584, and the
    // thirteenth passes 65,536 and completes the missing point. The fraction left over is dropped
    // at full health.
    pass(12);
    EXPECT_TRUE(is_resting());
    pass();
    EXPECT_FALSE(is_resting());
    EXPECT_EQ(player.misc.hp_frac, 0);

    // A waiting key matters only to someone at rest: the first turn leaves it unread, and it then
    // breaks off the rest of 100 turns at once.
    terminal.typed_ahead = {'x'};
    pass();
    given_rest(100);
    pass();
    EXPECT_FALSE(is_resting() || has_status(ST_RESTING));
    // Three rests have each lowered digestion by one, so the usual 2 shows that every ending gave
    // it back.
    EXPECT_EQ(player.status.digestion, 2);
}

TEST_F(Upkeep, RecallGoesBetweenTheTownAndTheDeepestLevel)
{
    // The last journey has nowhere to go and says nothing, but it still leaves the level and holds
    // the player for the turn.
    const struct {
        std::int16_t from, deepest, to;
        std::string_view news;
    } journeys[] = {{5, 9, 0, "You feel yourself yanked upwards!"},
                    {0, 9, 9, "You feel yourself yanked downwards!"},
                    {0, 0, 0, ""}};
    for (const auto& journey : journeys) {
        start_afresh();
        dungeon_level = journey.from;
        player.misc.deepest = journey.deepest;
        player.status.recall_turns = 2;
        pass();
        EXPECT_FALSE(leave_level);
        EXPECT_EQ(pass(), journey.news);
        EXPECT_TRUE(leave_level && is_paralysed());
        EXPECT_EQ(dungeon_level, journey.to);
    }
}

TEST_F(Upkeep, RandomTeleportationStrikesOneTurnInAHundred)
{
    player.status.random_teleport = true;
    given_luck([] { return !one_in(100); });
    // The teleportation draw is the only one in a quiet turn, so the condition given to given_luck
    // decides it alone.
    EXPECT_EQ(draws_made_by([&] { pass(); }), 1);
    given_luck([] { return one_in(100); });
    pass();
    EXPECT_NE(player_position(), (position{5, 11}));
}

} // namespace
} // namespace zovar
