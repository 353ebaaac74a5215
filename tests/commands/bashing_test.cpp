/*
 * Checks what bashing does to walls, rubble, empty floor, doors, chests and creatures. The fixture
 * puts the player beside a stuck door, with a free square below for a chest or creature. Tests fix
 * the random rolls first, then bash() runs the command with a direction key and returns the
 * messages.
 */
#include "commands/bashing.h"
#include "support/fixture.h"

namespace zovar {
namespace {

class Bashing : public Game {
protected:
    static constexpr position DOOR{1, 2};
    static constexpr position FLOOR{2, 1};

    /// Half the body's weight and the strength, against a door that is stuck with 10.
    static constexpr int FORCE = 180 / 2 + 12;
    static constexpr int DOOR_ROLL = FORCE * 30;
    // The door breaks on a roll below 10 * (102 - 10) = 920 out of 102 * 30 = 3060, so 919 breaks
    // it and 920 does not.
    static constexpr int BREAKS_BELOW = 10 * (FORCE - 10);

    Bashing()
    {
        given_map("####",
                  "#@+#",
                  "#.:#",
                  "####");
        object_at(DOOR).p1 = -10;
    }

    std::string bash(std::string_view key)
    {
        run(bash_in_direction, key);
        return said();
    }
};

TEST_F(Bashing, WallsRubbleAndAirDoNotGiveWay)
{
    // 8 is the wall above, 3 the rubble to the lower right and 2 the empty floor below.
    EXPECT_THAT(bash("8"), HasSubstr("You bash it, but nothing interesting happens."));
    EXPECT_THAT(bash("3"), HasSubstr("You bash it, but nothing interesting happens."));
    EXPECT_THAT(bash("2"), HasSubstr("You bash at empty space."));
    EXPECT_FALSE(command_free);
}

TEST_F(Bashing, ADoorThatBreaksLetsThePlayerThrough)
{
    given_luck([] { return rand_1_to(DOOR_ROLL) == BREAKS_BELOW - 1; });
    EXPECT_THAT(bash("6"), HasSubstr("The door crashes open!"));
    EXPECT_EQ(object_at(DOOR).tval, TV_OPEN_DOOR);
    EXPECT_EQ(player_position(), DOOR);
}

TEST_F(Bashing, ADoorThatHoldsLetsARepeatGoOnUnlessThePlayerLosesBalance)
{
    const auto given_balance = [](int roll) {
        // The door roll comes first, then the one for balance: 12 keeps the player upright, 13
        // does not.
        given_luck([roll] { return rand_1_to(DOOR_ROLL) >= BREAKS_BELOW && rand_1_to(150) == roll; });
    };
    given_balance(12);
    EXPECT_THAT(bash("6"), HasSubstr("The door holds firm."));

    // While a count is running the message is left out, and the count must survive the failure.
    repeat_count = 5;
    given_balance(12);
    EXPECT_THAT(bash("6"), Not(HasSubstr("holds firm")));
    EXPECT_EQ(repeat_count, 5);

    given_balance(13);
    EXPECT_THAT(bash("6"), HasSubstr("You are off-balance."));
    EXPECT_EQ(repeat_count, 0);
    EXPECT_TRUE(is_paralysed());
}

TEST_F(Bashing, AChestHoldsLosesItsLockOrIsRuined)
{
    object_rec& chest = given_object(SMALL_WOODEN_CHEST, FLOOR);
    chest.flags = CHEST_LOCKED | RM_DROPS_GOLD;

    // The first roll decides whether the chest is ruined; the second, for the lock, matters only
    // if it is not.
    given_luck([] { return !one_in(10) && !one_in(10); });
    EXPECT_THAT(bash("2"), HasSubstr("The chest holds firm."));
    given_luck([] { return !one_in(10) && one_in(10); });
    EXPECT_THAT(bash("2"), HasSubstr("The lock breaks open!"));
    EXPECT_EQ(chest.flags, RM_DROPS_GOLD);
    given_luck([] { return one_in(10); });
    EXPECT_THAT(bash("2"), HasSubstr("You have destroyed the chest."));
    EXPECT_EQ(chest.kind, RUINED_CHEST);
    EXPECT_EQ(chest.flags, 0);
}

TEST_F(Bashing, ACreatureIsHurtAndStunnedUnlessItIsTooToughOrThePlayerAfraid)
{
    monster_rec& veteran = given_creature("Battle-Scarred Veteran", FLOOR);
    const auto hit = [this] {
        given_luck([] { return rand_1_to(20) == 20 && rand_1_to(5000) > 1000; });
        return bash("2");
    };

    veteran.stun_turns = 23;
    EXPECT_THAT(hit(), HasSubstr("The Battle-Scarred Veteran appears stunned!"));
    // 180 / 60 + 3 is 6, which leaves 50 of the 56 hit points.
    EXPECT_EQ(veteran.hp, 56 - (180 / 60 + 3));
    EXPECT_EQ(veteran.stun_turns, 24);

    veteran.hp = 1000;
    EXPECT_THAT(hit(), HasSubstr("The Battle-Scarred Veteran ignores your bash!"));

    veteran.hp = 1;
    // Fear stops the bash before it does harm, so the one hit point is still there for the last
    // bash to take.
    player.status.fear_turns = 1;
    EXPECT_THAT(hit(), HasSubstr("You are afraid!"));
    player.status.fear_turns = 0;
    EXPECT_THAT(hit(), HasSubstr("You have slain the Battle-Scarred Veteran."));
}

} // namespace
} // namespace zovar
