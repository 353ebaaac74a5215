/*
 * Tests bolts, balls and creature breath by firing them at creatures with plenty of hit points and
 * reading the exact loss. A bolt affects its target alone, while a ball or a breath also harms
 * creatures and objects around the point where it bursts, less so with distance. The tests cover
 * range, weakness and resistance, messages, and what the player learns. The breath test also
 * watches which list slots are freed while a creature is acting.
 */
#include "magic/projectiles.h"
#include "support/creature_kinds.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using Projectiles = Game;

// Far above the damage dealt here, so targets survive and the difference gives the damage.
constexpr int HARDY = 1000;

monster_rec& given_target(std::string_view name, position at)
{
    monster_rec& creature = given_creature(name, at);
    creature.hp = HARDY;
    return creature;
}

TEST_F(Projectiles, WeaknessDoublesABoltAndBreathQuartersItAndThePlayerLearnsWhich)
{
    const monster_rec& tinder = given_target(kind_that_is(RD_HURT_FIRE), {5, 14});
    const monster_rec& breather =
        given_target(kind_that([](const monster_race& race) {
                         return !race.is(RD_HURT_FIRE) && (race.spell_flags & RS_BREATH_FIRE) != 0;
                     }),
                     {5, 8});

    run([] { launch_bolt(EL_FIRE, direction::right, 10, "Fire Bolt"); });
    // Fire does this creature double harm: 10 becomes 20.
    EXPECT_EQ(tinder.hp, HARDY - 20);
    EXPECT_EQ(memory_of(tinder).defence_seen, RD_HURT_FIRE);
    EXPECT_THAT(said(), HasSubstr("screams in agony."));

    // A quarter of 3 is 0 in whole numbers, so the breather loses nothing. The bolt still strikes,
    // and the player still learns about its breath.
    run([] { launch_bolt(EL_FIRE, direction::left, 3, "Fire Bolt"); });
    EXPECT_EQ(breather.hp, HARDY);
    EXPECT_EQ(memory_of(breather).spells_seen, RS_BREATH_FIRE);
    EXPECT_EQ(said(), "The Fire Bolt strikes the " + std::string(race_of(breather).name) + ".");
}

TEST_F(Projectiles, BoltsAndBallsCarryEighteenSquaresAndLeaveNoSparks)
{
    for (const auto launch : {launch_bolt, launch_ball}) {
        for (const int distance : {18, 19}) {
            given_room(3, 30, {2, 1});
            // The player stands in column 1, so a target at distance 18 is in column 19 and one at
            // distance 19 just out of reach.
            const monster_rec& target = given_target(plain_kind(), {2, 1 + distance});
            run([&] { launch(EL_MISSILE, direction::right, 10, "Dart"); });
            EXPECT_EQ(target.hp, distance == 18 ? HARDY - 10 : HARDY);
            EXPECT_THAT(screen_text(), Not(HasSubstr("*")));
        }
    }
}

TEST_F(Projectiles, ABoltShowsACreatureInTheDarkButLeavesTheSquareDark)
{
    given_map("#######",
              "#@.,,,#",
              "#######");
    const monster_rec& target = given_target(plain_kind(), {1, 5});
    // Checked first, since a creature already visible would make the strike message prove nothing.
    ASSERT_FALSE(target.visible);
    run([] { launch_bolt(EL_MISSILE, direction::right, 1, "Dart"); });
    EXPECT_THAT(said(), HasSubstr("strikes the"));
    EXPECT_FALSE(cell_at({1, 5}).has(CELL_LIT));
}

TEST_F(Projectiles, ABallWeakensWithDistanceAndCountsWhatItCatches)
{
    for (const int col : {13, 14, 15, 16})
        given_target(plain_kind(), {5, col});
    // This creature is one square from the burst and takes 10 / 2 = 5, enough to kill it with 4
    // hit points.
    given_target(plain_kind(), {4, 13}).hp = 4;

    run([] { launch_ball(EL_MISSILE, direction::right, 10, "Orb"); });
    // The ball bursts on the first creature, in column 13, and the damage is divided by the
    // distance plus one: 10, 5, then 10 / 3 = 3. Column 16 is three squares off and escapes.
    for (const auto& [col, damage] : {std::pair{13, 10}, {14, 5}, {15, 3}, {16, 0}})
        EXPECT_EQ(creature_at({5, col}).hp, HARDY - damage) << col;
    EXPECT_THAT(said(), HasSubstr("The Orb envelops several creatures!   There is a scream of agony!"));
    EXPECT_EQ(player.misc.hp, player.misc.max_hp);
}

TEST_F(Projectiles, AFireBallBurstsBeforeADoorAndBurnsItAndWhatIsNotProof)
{
    given_map("########",
              "#@...+.#",
              "########");
    given_object(CLOAK, {1, 3});
    given_object(CLOAK, {1, 4}).flags |= IF_RES_FIRE;
    // The ball stops at the door and bursts in front of it. The blast still reaches the door and
    // burns it away, leaving corridor.
    run([] { launch_ball(EL_FIRE, direction::right, 10, "Fire Ball"); });
    EXPECT_FALSE(cell_at({1, 3}).holds_object());
    EXPECT_EQ(object_at({1, 4}).kind, CLOAK);
    EXPECT_FALSE(cell_at({1, 5}).holds_object());
    EXPECT_EQ(cell_at({1, 5}).terrain, TER_CORRIDOR);
}

TEST_F(Projectiles, ABreathKillsForNoRewardAndFreesOnlySlotsAboveTheBreather)
{
    // The order of these three lines matters: it puts one victim in the slot below the breather
    // and the other in the slot above.
    given_target(plain_kind(), {5, 12}).hp = 0;
    given_target(plain_kind(), {5, 20});
    given_target(plain_kind(), {5, 10}).hp = 0;
    const int breather = cell_at({5, 20}).creature;

    run([&] { creature_breath(EL_FROST, player_position(), 6, "a chill", breather); });
    EXPECT_EQ(player.misc.hp, player.misc.max_hp - 6);
    EXPECT_EQ(player.misc.exp, 0);
    // The victim above has been taken out of the list. The one below is dead and gone from the map
    // but keeps its slot, so the breather's number stays valid.
    EXPECT_EQ(monsters_end, breather + 1);
    EXPECT_TRUE(monster_list[breather - 1].is_dead());
    EXPECT_FALSE(cell_at({5, 12}).holds_creature());

    // A strength of 1 divided by distance comes to 0, so the total loss of 7 depends on a minimum
    // of one point.
    run([&] { creature_breath(EL_FROST, {5, 13}, 1, "a chill", breather); });
    EXPECT_EQ(player.misc.hp, player.misc.max_hp - 7) << "even its fringe does one point";
}

} // namespace
} // namespace zovar
