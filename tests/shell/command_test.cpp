/*
 * Plays keys as a player would and checks the turns they take, the messages they bring and the
 * state they leave. The tests treat the result of play as a number of turns, with 0 for a command
 * that is refused or free. Many run a table of cases under both key sets. The last two set the
 * turn counter by hand to reach events that depend on it.
 */
#include "character/intuition.h"
#include "support/fixture.h"
#include "terminal/keys.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "zovar/sector.h"
#include "zovar/store.h"

namespace zovar {
namespace {

using Commands = Game;
using Turns = Game;

TEST_F(Commands, CountsRepeatWhatMayBeRepeated)
{
    // A count of 0 stands for 99. In 12\b3s the backspace takes away the 2, which leaves 13, and
    // in 1234s the fourth digit is dropped, which leaves 123. Inventory takes no turn, whatever
    // its count.
    const struct {
        bool rogue_keys;
        const char* keys;
        int turns;
    } cases[] = {
        {true, "120s", 120}, {true, "0s", 99},       {true, "12\b3s", 13}, {true, "1234s", 123},
        {true, "3R", 3},     {true, "4.", 3},        {true, "3i", 0},      {true, "3\r", 0},
        {false, "#s", 99},   {false, "#5 6", 5},     {false, "R7\r", 7},   {false, "R*\r", 1},
        {false, "R\r", 0},   {false, "R40000\r", 0}, {false, "-\x1b", 0},
    };
    for (const auto& test : cases) {
        // Cases that act spend turns and may move the character, so none may start from what the
        // last one left.
        start_afresh();
        opt_rogue_keys = test.rogue_keys;
        EXPECT_EQ(play(test.keys), test.turns) << test.keys;
    }
}

// The same key is tried under both sets where its meaning differs: ^k, a caret and a letter for
// the control character, asks about quitting in one and tunnels in the other.
TEST_F(Commands, KeysAnswerInTheirOwnSet)
{
    const struct {
        bool rogue_keys;
        const char* keys;
        const char* answer;
    } cases[] = {
        {false, "\x1b", "Type '?' for help."},
        {true, "\x1b", ""},
        {false, "k", "Type '?' for help."},
        {false, "^k", "Do you really want to quit? [y/n]"},
        {true, "^k", "Tunnel through what?  Empty air?!?"},
        {true, "\r", "Tunnel through what?  Empty air?!?"},
        {false, "\r", "Type '?' for help."},
        {true, "^1", "Type ^ <letter> for a control char"},
        {false, "#2i", "Invalid command with a count."},
        {false, "<", "I see no up staircase here."},
        {false, "F", "But you are not using a lamp."},
        {false, "l", "Look which direction?"},
    };
    for (const auto& test : cases) {
        opt_rogue_keys = test.rogue_keys;
        EXPECT_EQ(play(test.keys), 0) << test.keys;
        EXPECT_THAT(said(), HasSubstr(test.answer)) << test.keys;
    }
}

TEST_F(Commands, NoKeyTakesATurnUnlessItActs)
{
    // With nothing carried and every prompt refused, only these do anything.
    const std::string_view acting[] = {"123456789s", "bjnhlyku.sBJNHLYKU"};
    for (const bool rogue_keys : {false, true}) {
        // The counter is an int because a char could not reach 256 and end the loop.
        for (int key = 0; key < 256; ++key) {
            if (key == control('X') || key == 'V') // these go to the disk
                continue;
            start_afresh();
            opt_rogue_keys = rogue_keys;
            const bool acts =
                acting[rogue_keys ? 1 : 0].find(static_cast<char>(key)) != std::string_view::npos;
            // The four escapes refuse the prompts that a key may raise, so that a turn can come
            // only from the key itself.
            EXPECT_EQ(play(static_cast<char>(key) + std::string(4, ESCAPE)) > 0, acts) << key;
        }
    }
}

TEST_F(Commands, SearchModeCostsSpeedAndFoodUntilItEnds)
{
    const monster_rec& creature = given_creature("Kobold", {60, 180});
    EXPECT_EQ(play("S"), 0);
    EXPECT_EQ(player.status.speed, 1);
    EXPECT_EQ(player.status.digestion, 3);

    // Resting ends search mode without a second S: the speed goes from 1 back to 0, and the
    // digestion from 3 to 2.
    play("R1\r");
    EXPECT_EQ(player.status.speed, 0);
    EXPECT_EQ(player.status.digestion, 2);
    EXPECT_EQ(creature.speed, 1);
}

TEST_F(Commands, StairsAndQuittingLeaveTheLevel)
{
    given_map("XXXX",
              "X@>X",
              "XXXX");
    // The 6 steps east onto the staircase, and only there can > take it.
    play("6>");
    EXPECT_EQ(dungeon_level, 2);
    EXPECT_TRUE(leave_level);

    start_afresh();
    // Control-K asks whether to quit. The n must leave the game running, or the second question
    // would never be reached.
    play("\x0bn\x0by");
    EXPECT_TRUE(death_flag);
    EXPECT_EQ(death_cause, "Quitting");
}

TEST_F(Commands, OilFillsTheLampUpToItsBrim)
{
    // One unit of oil decides the last two cases: a flask added to 7500 still fits, and added to
    // 7501 it overflows.
    const struct {
        int before;
        const char* message;
    } cases[] = {
        {0, "Your lamp is half full."}, {7500, "more than half full."}, {7501, "Your lamp overflows"}};
    carry(STORE_FLASK_OF_OIL, 3);
    object_rec& lamp = wear(STORE_BRASS_LANTERN, SLOT_LIGHT);
    for (const auto& [before, message] : cases) {
        lamp.p1 = before;
        EXPECT_EQ(play("F"), 1);
        EXPECT_THAT(said(), HasSubstr(message));
    }
    EXPECT_EQ(lamp.p1, 14999);
    // The three cases have used the three flasks, so a fourth filling takes no turn.
    EXPECT_EQ(play("F"), 0);
}

TEST_F(Commands, TheHistoryShowsOneMessageAndThenAll)
{
    play("<>\x10");
    EXPECT_EQ(top_line(), ">I see no down staircase here.");
    // Control-P pressed again straight after the first brings the older messages too, here the one
    // about the up staircase.
    play("\x10");
    EXPECT_EQ(screen_line(20), "I see no up staircase here.");
}

TEST_F(Commands, TheOverviewShowsWhatMattersMostOfEachNineSquares)
{
    // The nine columns fall into the blocks #@. and .>. and .+# with wall above and below. Each
    // block shrinks to its most important sign, which gives @>+ on the screen.
    given_map("#########",
              "#@..>..+#",
              "#########");
    play("M");
    EXPECT_THAT(screen_line(1), testing::StartsWith("\xBA@>+ "));
    EXPECT_EQ(drawn_screen().cursor, (position{1, 1}));
}

TEST_F(Commands, LocatingScrollsToTheEdgeOfTheMapAndBack)
{
    play("L33888\x1b");
    EXPECT_THAT(said(), HasSubstr("Map sector [2,1], which is South East of your sector."));
    EXPECT_THAT(said(), HasSubstr("You've gone past the end of your map."));
    // Escape returns the view to the player's own sector, however far the keys had scrolled it.
    EXPECT_EQ((position{sector_row, sector_col}), (position{0, 0}));
}

TEST_F(Commands, OptionsWrapAroundAndTheMapComesBack)
{
    const std::string before = screen_text();
    // The minus goes back from the first option round to the last. The first n turns that off and
    // steps on to the first option again, which the second n turns off. Then ! opens a shell, and
    // the map must survive both.
    play("=-nn\x1b!");
    EXPECT_FALSE(opt_show_colors);
    EXPECT_FALSE(opt_run_cut_corners);
    EXPECT_EQ(terminal.shells, 1);
    EXPECT_EQ(screen_text(), before);
}

TEST_F(Turns, TheStoresTradeEveryThousandTurnsOnlyWhileThePlayerIsBelow)
{
    // Depth 0 has to come first, since nothing here empties the shop again once depth 1 has
    // stocked it.
    for (const int depth : {0, 1}) {
        dungeon_level = depth;
        // The one turn that is played brings the counter to 2000, a multiple of a thousand.
        game_turn = 1999;
        play("5");
        EXPECT_EQ(shops[GENERAL_STORE].stock_count > 0, depth == 1);
    }
}

TEST_F(Turns, GoodItemsAreSensedInTimeAndCursedOnesNever)
{
    given_character(WARRIOR, 40);
    wear(CLOAK, SLOT_CLOAK).to_ac = 1;
    object_rec& cursed = wear(STILETTO, SLOT_WEAPON);
    // The weapon has a bonus of 1 like the cloak, so only its curse can keep it from being sensed.
    cursed.to_hit = 1;
    cursed.flags = IF_CURSED;
    // Sensing depends on chance, so it is tried many times, with the counter put back to the same
    // turn before each try.
    for (int chance = 0; chance < 5000; ++chance) {
        game_turn = 16;
        run(sense_magical_items);
    }
    EXPECT_EQ(recent_message(0), "There's something about what you are wearing about your body...");
    EXPECT_EQ(recent_message(1), "");
}

} // namespace
} // namespace zovar
