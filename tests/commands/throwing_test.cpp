/*
 * Throws missiles in a bare room and checks where they come down, what they hit and what is told.
 * The player stands at {2, 1}, so a throw to the right has the length of the row for its flight.
 * The conditions given to given_luck repeat the draws of a throw in their order, so a change in
 * that order can upset these tests even when the rules stay the same.
 */
#include "commands/throwing.h"
#include "support/fixture.h"
#include "support/invariants.h"

namespace zovar {
namespace {

class Throwing : public Game {
protected:
    Throwing() { given_room(3, 50, {2, 1}); }

    /// One that is rolled without a draw, so that the draws of a test are those of its flight.
    static object_rec& carry_missile(object_id kind, int count = 1)
    {
        object_rec& missile = carry(kind, count);
        missile.damage = {};
        missile.to_dam = 5;
        return missile;
    }

    void throw_right() { run(throw_or_fire, "a6"); }
};

TEST_F(Throwing, NothingToThrowOrNoAimTakesNoTurn)
{
    run(throw_or_fire);
    EXPECT_EQ(top_line(), "But you are not carrying anything.");
    EXPECT_TRUE(command_free);

    carry(ARROW);
    // Escape is pressed once at the choice of item and once at the choice of direction; neither
    // may use up the turn or the arrow.
    for (const std::string_view keys : {"\x1b", "a\x1b"}) {
        EXPECT_TRUE(run(throw_or_fire, keys));
        EXPECT_TRUE(command_free);
        EXPECT_EQ(pack_count, 1);
    }
}

TEST_F(Throwing, RangeDependsOnWeightOrOnAMatchingLauncher)
{
    const struct {
        object_id missile, weapon;
        int weight, range;
    } cases[] = {
        {ARROW, NOTHING, 2, 10},  {ARROW, NOTHING, 0, 10},       {LANCE, NOTHING, 100, 3},
        {LANCE, NOTHING, 500, 0}, {IRON_SHOT, SLING, 4, 20},     {ARROW, LONG_BOW, 2, 30},
        {BOLT, LONG_BOW, 3, 10},  {BOLT, HEAVY_CROSSBOW, 3, 35},
    };
    for (const auto& [missile, weapon, weight, range] : cases) {
        start_afresh();
        given_room(3, 50, {2, 1});
        if (weapon != NOTHING)
            wear(weapon, SLOT_WEAPON);
        carry_missile(missile).weight = weight;
        given_luck([] { return !one_in(10); });
        throw_right();
        // The missile lands in column 1 + range, so the shot from the sling comes down in column
        // 21. Weight 0 gives the same range of 10 as weight 2, a weight of 500 drops the lance at
        // the thrower's feet, and a bolt with a long bow gets 10, like an arrow without a bow.
        EXPECT_EQ(object_at({2, 1 + range}).kind, missile) << "range " << range;
    }
}

TEST_F(Throwing, OneOfAStackFliesAndFallsBeforeAWallOrIsLost)
{
    carry_missile(ARROW, 3);
    given_luck([] { return !one_in(10); });
    run(throw_or_fire, "a8");
    EXPECT_THAT(said(), HasSubstr("You have 2 Arrows"));
    EXPECT_EQ(object_at({1, 1}).number, 1);

    given_luck([] { return one_in(10); });
    throw_right();
    EXPECT_THAT(said(), HasSubstr("The Arrow disappears."));
    // One arrow fell to the floor and one was lost, so 3 - 1 - 1 = 1 is left, and the lost one
    // takes no slot on the level.
    EXPECT_EQ(carried_items[0].number, 1);
    EXPECT_EQ(level_objects_end, FIRST_OBJECT_SLOT + 1);
    EXPECT_THAT(screen_line(3), Not(HasSubstr("{"))) << "it leaves no trail";
    EXPECT_EQ(broken_invariant(), std::nullopt);
}

TEST_F(Throwing, AMissFallsShortAndAHitIsMultipliedByTheLauncher)
{
    wear(LONG_BOW, SLOT_WEAPON).to_dam = 2;
    carry_missile(ARROW, 2);
    const monster_rec& veteran = given_creature("Battle-Scarred Veteran", {2, 6});

    given_luck([] { return rand_1_to(20) == 1 && !one_in(10); });
    throw_right();
    EXPECT_EQ(object_at({2, 5}).kind, ARROW);

    given_luck([] { return rand_1_to(20) == 20 && rand_1_to(5000) > 1000; });
    throw_right();
    EXPECT_THAT(said(), HasSubstr("The Arrow hits the Battle-Scarred Veteran."));
    // The missile's 5 and the bow's 2 are added before the bow multiplies them by 3: 21 of the 56
    // points are lost.
    EXPECT_EQ(veteran.hp, 56 - (5 + 2) * 3);
    EXPECT_EQ(level_objects_end, FIRST_OBJECT_SLOT + 1);
}

TEST_F(Throwing, AKillIsToldAsItWasSeen)
{
    carry_missile(ARROW, 2);
    given_creature("Blubbering Idiot", {2, 3});
    given_creature("Pitiful-Looking Beggar", {2, 6}).visible = false;
    // The visible creature stands nearer and stops the first arrow, so it has to be dead before
    // the second can reach the unseen one.
    for (const std::string_view message :
         {"You have killed the Blubbering Idiot.", "You have killed something!"}) {
        given_luck([] { return rand_1_to(20) == 20; });
        throw_right();
        EXPECT_THAT(said(), HasSubstr(message));
    }
    EXPECT_THAT(said(), HasSubstr("You hear a cry as the Arrow finds a mark."));
}

TEST_F(Throwing, TheConfusedThrowAnywhere)
{
    carry_missile(ARROW);
    player.status.confused_turns = 5;
    given_luck([] { return random_compass_direction() == direction::down && !one_in(10); });
    throw_right();
    EXPECT_THAT(said(), HasSubstr("You are confused."));
    EXPECT_EQ(object_at({3, 1}).kind, ARROW);
}

} // namespace
} // namespace zovar
