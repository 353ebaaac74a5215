/*
 * Exercises magic that acts on creatures, along a line from the player or on what is in sight or
 * nearby. Most tests place creatures by square, fix the coming dice with given_luck, run the
 * effect and then read the creature's record, the messages and what the player has learned. Where
 * the number of draws is checked, it shows how many creatures were rolled for or that no roll was
 * needed. The boundary cases are the point: rolls equal to a level, the last square in range, and
 * lists that shift as creatures die.
 */
#include "level/creature_list.h"
#include "magic/aimed_effects.h"
#include "magic/area_effects.h"
#include "support/creature_kinds.h"
#include "support/fixture.h"
#include "support/invariants.h"

namespace zovar {
namespace {

using AimedMagic = Game;
using AreaMagic = Game;

// Level 10 or more leaves room for a roll below the level, and the kind must be one that can be
// put to sleep.
std::string_view seasoned_kind()
{
    return kind_that([](const monster_race& race) { return race.level >= 10 && !race.is(RD_NO_SLEEP); });
}

void given_resistance_roll(int roll)
{
    given_luck([roll] { return rand_1_to(40) == roll; });
}

TEST_F(AimedMagic, ARollOfItsLevelSavesACreatureFromSlowingButNotFromSleep)
{
    monster_rec& creature = given_creature(seasoned_kind(), {5, 14});
    const int level = race_of(creature).level;
    const int speed = creature.speed;

    // A roll below the level resists sleep and a roll equal to it does not. For level 10, a 9
    // saves the creature and a 10 puts it to sleep.
    given_resistance_roll(level - 1);
    run([] { EXPECT_FALSE(sleep_along(direction::right)); });
    given_resistance_roll(level);
    run([] { EXPECT_TRUE(sleep_along(direction::right)); });
    EXPECT_EQ(creature.sleep, 500);

    given_resistance_roll(level);
    // Slowing is resisted on an equal roll too, so it takes level + 1 to succeed. The failed
    // attempt still wakes the sleeper.
    run([] { EXPECT_FALSE(change_speed_along(direction::right, pace::slower)); });
    EXPECT_THAT(said(), HasSubstr("is unaffected."));
    EXPECT_EQ(creature.sleep, 0);
    given_resistance_roll(level + 1);
    run([] { EXPECT_TRUE(change_speed_along(direction::right, pace::slower)); });
    EXPECT_EQ(creature.speed, speed - 1);
    // Hastening allows no resistance, so it makes no roll.
    EXPECT_EQ(draws_made_by([] { change_speed_along(direction::right, pace::faster); }), 0);
}

TEST_F(AimedMagic, ConfusionAddsUpToItsLimitAndLeavesTheMindlessAsleep)
{
    monster_rec& creature = given_creature(plain_kind(), {5, 14});
    // A further confusion adds 3, giving 18 from 15, but 254 stops at 255 and does not go on to
    // 257.
    for (const auto& [before, after] : {std::pair{15, 18}, {254, 255}}) {
        creature.confused_turns = before;
        given_resistance_roll(40);
        run([] { confuse_along(direction::right); });
        EXPECT_EQ(creature.confused_turns, after);
    }

    monster_rec& mindless = given_creature(kind_that_is(RD_NO_SLEEP), {5, 8});
    // The roll of 40 rules out resistance by level, so it is the flag that protects this creature.
    // It sleeps on, and the player learns the reason.
    mindless.sleep = 7;
    given_resistance_roll(40);
    run([] { EXPECT_FALSE(confuse_along(direction::left)); });
    EXPECT_EQ(mindless.sleep, 7);
    EXPECT_EQ(memory_of(mindless).defence_seen, RD_NO_SLEEP);
}

TEST_F(AimedMagic, PolymorphPassesOverThoseThatResistAndTeleportTakesThemAll)
{
    given_room(40, 60, {5, 11});
    given_creature(monster_races[BALROG].name, {5, 12});
    given_creature(monster_races[0].name, {5, 13});
    given_creature(monster_races[0].name, {5, 14});

    // The change passes over the resisting Balrog, takes effect on the creature behind it and ends
    // there, so the third keeps its race.
    run([] { EXPECT_TRUE(polymorph_along(direction::right)); });
    EXPECT_EQ(creature_at({5, 12}).race, BALROG);
    EXPECT_GT(race_of(creature_at({5, 13})).level, 0);
    EXPECT_EQ(creature_at({5, 14}).race, 0);

    // Teleporting does not stop at the first creature, so one cast clears the three squares.
    run([] { EXPECT_TRUE(teleport_other_along(direction::right)); });
    for (const int col : {12, 13, 14})
        EXPECT_FALSE(cell_at({5, col}).holds_creature());
    EXPECT_EQ(broken_invariant(), std::nullopt);
}

TEST_F(AimedMagic, DrainingLifeOnlyShowsTheUndeadForWhatTheyAre)
{
    const monster_rec& undead = given_creature(kind_that_is(RD_UNDEAD), {5, 14});
    const int hp = undead.hp;
    run([] { EXPECT_FALSE(drain_life_along(direction::right)); });
    EXPECT_EQ(undead.hp, hp);
    EXPECT_EQ(memory_of(undead).defence_seen, RD_UNDEAD);

    // Drawing off life must take enough in one go to kill a creature with 74 hit points.
    given_creature(plain_kind(), {5, 8}).hp = 74;
    run([] { EXPECT_TRUE(drain_life_along(direction::left)); });
    EXPECT_THAT(said(), HasSubstr("dies in a fit of agony."));
}

TEST_F(AreaMagic, WhatActsInSightStopsAtWallsAndTwentySquaresAndWorksSilentlyOnTheUnseen)
{
    given_map("##########################",
              "#.+@.,,,,,,,,,,,,,,,,,,,,#",
              "##########################");
    const monster_rec& behind_door = given_creature(plain_kind(), {1, 1});
    // The player stands in column 3, so column 23 is exactly 20 squares away and column 24 is 21.
    const monster_rec& at_twenty = given_creature(plain_kind(), {1, 23});
    const monster_rec& beyond = given_creature(plain_kind(), {1, 24});

    given_resistance_roll(40);
    // One draw means that a single creature was rolled for. It does fall asleep, but the player
    // cannot see it, so the result is false and nothing is said.
    EXPECT_EQ(draws_made_by([] { EXPECT_FALSE(sleep_in_sight()); }), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(at_twenty.sleep, 500);
    EXPECT_EQ(behind_door.sleep + beyond.sleep, 0);
}

TEST_F(AreaMagic, DispellingStrikesEachOfItsPreyOnceThoughTheListShifts)
{
    // With 0 hit points, the first and third creatures die from the one point of damage.
    given_creature(kind_that_is(RD_EVIL), {4, 4}).hp = 0;
    given_creature(plain_kind(), {4, 5}).hp = 50;
    given_creature(kind_that_is(RD_EVIL), {4, 6}).hp = 0;
    given_creature(kind_that_is(RD_EVIL), {4, 7}).hp = 50;
    run([] { EXPECT_TRUE(dispel_in_sight(RD_EVIL, 1)); });
    EXPECT_EQ(creature_slots().size(), 2);
    EXPECT_EQ(creature_at({4, 5}).hp, 50);
    // This creature is last in the list and moves into a freed slot during the sweep. A loss of
    // exactly one point shows that it was neither struck again nor skipped.
    EXPECT_EQ(creature_at({4, 7}).hp, 49);
}

TEST_F(AreaMagic, UndeadAboveTheCharactersLevelAreTurnedOneTimeInFive)
{
    monster_rec& undead = given_creature(
        kind_that([](const monster_race& race) { return race.is(RD_UNDEAD) && race.level > 1; }), {4, 4});
    // Takes the four chances in five in which undead above the player's level stand firm.
    given_luck([] { return !one_in(5); });
    run([] { EXPECT_FALSE(rout_undead_in_sight()); });
    EXPECT_EQ(undead.confused_turns, 0);

    // At equal level the undead are turned without a roll, for as many turns as the player has
    // levels.
    player.misc.level = race_of(undead).level;
    EXPECT_EQ(draws_made_by([] { EXPECT_TRUE(rout_undead_in_sight()); }), 0);
    EXPECT_EQ(undead.confused_turns, player.misc.level);
}

TEST_F(AreaMagic, TheWinningCreatureSurvivesEveryPurge)
{
    const monster_race& winner = monster_races[BALROG];
    given_creature(plain_kind(), {4, 4});
    given_creature(winner.name, {4, 5});
    given_creature(plain_kind(), {4, 6});

    run(exterminate_symbol, std::string(1, winner.symbol));
    EXPECT_EQ(top_line(), "The Balrog is unaffected.");
    // The first and third creatures are of one kind, so naming their symbol removes both and
    // leaves the Balrog.
    run(exterminate_symbol, std::string(1, race_of(creature_at({4, 4})).symbol));
    EXPECT_EQ(creature_slots().size(), 1);

    given_creature(monster_races[0].name, {4, 4});
    EXPECT_TRUE(polymorph_nearby());
    EXPECT_NE(creature_at({4, 4}).race, 0);
    exterminate_nearby();
    // A fatal check, so that the next line does not read a creature from a square that may be
    // empty.
    ASSERT_EQ(creature_slots().size(), 1);
    EXPECT_EQ(creature_at({4, 5}).race, BALROG);
}

} // namespace
} // namespace zovar
