/*
 * Plays walking and running commands as typed keys on small maps, then checks the number of turns
 * that play() returns, the square where the player ends and what was said. Where a test sets no
 * map, the player starts at {5, 11}.
 */
#include "base/geometry.h"
#include "support/fixture.h"

#include <utility>

namespace zovar {
namespace {

using Walking = Game;
using Running = Game;

TEST_F(Walking, BumpingTakesNoTime)
{
    // The keys try the door above, the wall to the left, the secret door below and the rubble to
    // the right. Rubble comes last, so its message is the one on the top line.
    given_map("X+X",
              "#@:",
              "XSX");
    EXPECT_EQ(play("8426"), 0);
    EXPECT_THAT(said(), HasSubstr("There is a closed door blocking your way."));
    EXPECT_EQ(top_line(), "There is rubble blocking your way.");
    EXPECT_EQ(player_position(), (position{1, 1}));
}

TEST_F(Walking, StandingStillTakesATurnAndKeepsThePlayerOnTheMap)
{
    EXPECT_EQ(play("5"), 1);
    EXPECT_TRUE(cell_at(player_position()).holds_player());
}

TEST_F(Walking, TheConfusedStrayAndTheFrightenedDoNotFight)
{
    player.status.confused_turns = 1;
    // The first draw makes the confused player stray, and the second picks keypad direction 7, up
    // and to the left: from {5, 11} to {4, 10}.
    given_luck([] { return rand_1_to(4) > 1 && rand_1_to(9) == 7; });
    play("6");
    EXPECT_EQ(player_position(), (position{4, 10}));

    player.status.fear_turns = 5;
    given_creature("Blubbering Idiot", {4, 11});
    // The creature is now directly to the right. Being too afraid to attack still costs the turn.
    EXPECT_EQ(play("6"), 1);
    EXPECT_THAT(said(), HasSubstr("You are too afraid!"));
}

TEST_F(Walking, ACountedWalkWithoutPickingUpLeavesEverything)
{
    given_object(CLOAK, {5, 12});
    given_object(CLOAK, {5, 13});
    // A count of 3, then the walk that does not pick up, to the right: from {5, 11} over both
    // cloaks to {5, 14}.
    EXPECT_EQ(play("#3-6"), 3);
    EXPECT_EQ(player_position(), (position{5, 14}));
    EXPECT_THAT(said(), Not(HasSubstr("Pick up")));
}

// Turns equal steps. The corner takes 4 because the run cuts it diagonally, where square moves
// would need 5. A side passage or door at column 4 stops the run at column 3, but a secret door
// there must not, since stopping would give it away.
TEST_F(Running, FollowsACorridorAndStopsWhereThereIsAChoice)
{
    const struct {
        const char* what;
        std::initializer_list<std::string_view> map;
        position end;
        int turns;
    } cases[] = {
        // clang-format off
        {"cuts a corner", {"######",
                           "#a,,,#",
                           "####,#",
                           "####,#",
                           "######"}, {3, 4}, 4},
        {"a side passage", {"########",
                            "#a,,,,,#",
                            "####,###",
                            "####,###",
                            "########"}, {1, 3}, 2},
        {"a door",        {"####+###",
                           "#a,,,,,#",
                           "########"}, {1, 3}, 2},
        {"a secret door", {"####S###",
                           "#a,,,,,#",
                           "########"}, {1, 6}, 5},
        {"a gap in the wall of a room", {"#####,##",
                                         "#@.....#",
                                         "#......#",
                                         "########"}, {1, 4}, 3},
        // clang-format on
    };
    for (const auto& test : cases) {
        start_afresh();
        wear(STORE_WOODEN_TORCH, SLOT_LIGHT);
        given_picture(test.map);
        // Covers even the largest of the maps, five rows by eight columns, so the corridors count
        // as already seen.
        for (const position at : rectangle{0, 0, 4, 7})
            cell_at(at).set(CELL_MARKED);
        EXPECT_EQ(play(".6"), test.turns) << test.what;
        EXPECT_EQ(player_position(), test.end) << test.what;
    }
}

TEST_F(Running, EndsWithItsCountOrItsBreath)
{
    given_room(3, 150, {2, 1});
    EXPECT_EQ(play("#5.6"), 5);
    play(".6");
    EXPECT_EQ(top_line(), "You stop running to catch your breath.");
    // Column 1, five counted steps, then 101 until the player is out of breath. That is column 107
    // of 150, so the far wall is not what stopped the run.
    EXPECT_EQ(player_col, 1 + 5 + 101);
}

// The command's last key is held back and typed by the hook, together with two waiting 6 keys, so
// these arrive just as the action starts. One turn passes, and the keys must be thrown away
// instead of walking the player on. The second time the keys run out, the hook throws to end play.
TEST_F(Running, AKeyStopsARunARestAndARepeatAndIsDropped)
{
    for (const std::string_view command : {".6", "R50\r", "#50s"}) {
        start_afresh();
        terminal.when_out_of_keys = [&, typed = false]() mutable {
            if (std::exchange(typed, true))
                throw out_of_keys{};
            terminal.type(command.substr(command.size() - 1));
            terminal.typed_ahead = {'6', '6'};
        };
        EXPECT_EQ(play(command.substr(0, command.size() - 1)), 1) << command;
        EXPECT_TRUE(terminal.typed_ahead.empty());
    }
}

} // namespace
} // namespace zovar
