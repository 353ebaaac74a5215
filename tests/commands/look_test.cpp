/*
 * Checks which squares the look command meets, in what order and words it tells of them, and which
 * answers end it. look() returns the text that follows the first prompt. squares_seen() instead
 * fills the floor with objects and notes where the cursor stops each time the command waits for a
 * key, as offsets from the player.
 */
#include "base/geometry.h"
#include "commands/look.h"
#include "support/fixture.h"
#include "terminal/keys.h"
#include "terminal/screen.h"
#include "zovar/object_ids.h"
#include "zovar/sector.h"

#include <algorithm>
#include <vector>

namespace zovar {
namespace {

using testing::EndsWith;

constexpr std::string_view PROMPT = "Look which direction?\n";

class Look : public Game {
protected:
    /// What is said after the prompt for the direction.
    std::string look(std::string_view keys)
    {
        EXPECT_TRUE(run(look_scan, keys));
        // Cuts by length alone, and substr throws if less was said. Tests in which the command
        // stops before it asks for a direction therefore call run() themselves.
        return said().substr(PROMPT.size());
    }

    /// Shows the first object on every open square, and returns those pointed out, counted from the player.
    std::vector<position> squares_seen(char direction_key)
    {
        // Reaches one square beyond MAX_SIGHT, so that looking too far would be noticed. The
        // squares share a single object slot, which must hold something already; this is why
        // callers first put an open door at {1, 1}.
        for (const position at : around(player_position(), MAX_SIGHT + 1))
            if (on_level(at) && cell_at(at).is_floor() && at != player_position())
                cell_at(at).object = FIRST_OBJECT_SLOT;

        std::vector<position> seen;
        terminal.when_out_of_keys = [&] {
            // The view offsets turn the cursor's place on the screen into a place on the map.
            seen.push_back(drawn_screen().cursor + position{view_row_offset, view_col_offset} -
                           player_position());
            terminal.type(" ");
        };
        run(look_scan, {&direction_key, 1});
        return seen;
    }
};

TEST_F(Look, NeedsClearEyes)
{
    player.status.halluc_turns = 1;
    run(look_scan);
    EXPECT_EQ(said(), "You can't believe what you are seeing! It's like a dream!");
    // Hallucination is still set here, so this also shows that blindness is answered first.
    player.status.blind_turns = 1;
    run(look_scan);
    EXPECT_EQ(said(), "You can't see a damn thing!");
}

TEST_F(Look, AsksUntilItGetsADirectionInThePlayersKeys)
{
    EXPECT_EQ(look("5"), "You see nothing of interest.");
    EXPECT_EQ(look("\x1b"), "");
    EXPECT_TRUE(command_free);

    opt_beep = opt_rogue_keys = true;
    // The x is no direction, so it rings the bell and brings the prompt back; h is one under these
    // keys. look() removes only the first prompt, hence the question mark before the answer.
    EXPECT_THAT(look("xh"), EndsWith("?\nYou see nothing of interest in that direction."));
    EXPECT_EQ(terminal.bells, 1);
}

TEST_F(Look, TellsOfCreatureThenObjectThenRockAndOfBareVeinsLast)
{
    // The rubble lies in the dark rock at {1, 5}, so that square is told of twice: with its
    // object, then among the bare veins. Seven pauses need the seven spaces after the 6.
    given_map("#####*#",
              "#@...%#",
              "#######");
    given_object(UP_STAIRCASE, {1, 1});
    given_object(OPEN_DOOR, {1, 3});
    given_creature("Orc", {1, 3});
    given_object(RUBBLE, {1, 5});
    const std::string things = "You are on an up staircase. ---pause---\n"
                               "You see an Orc. [(r)ecall]\n"
                               "It is on an open door. ---pause---\n"
                               "You see some rubble. ---pause---\n"
                               "It is in some dark rock ---pause---\n";

    EXPECT_EQ(look("6       "), things + "You see some dark rock ---pause---\n"
                                         "You see a quartz vein ---pause---\n"
                                         "That's all you see in that direction.");
    // Without the veins there are five pauses. Direction 5 looks all around, so the last line
    // names no direction.
    opt_mark_seams = false;
    EXPECT_EQ(look("5     "), things + "That's all you see.");
}

TEST_F(Look, GivesNoSecretAway)
{
    // A hidden trap, a Balrog, a door on a corridor square and a vein with its light cleared lie
    // ahead, and none may be mentioned.
    given_map("#######",
              "#@..,%#",
              "#S#####");
    given_object(RUBBLE, {1, 2}).tval = TV_HIDDEN_TRAP;
    given_creature("Balrog", {1, 3});
    given_object(OPEN_DOOR, {1, 4});
    cell_at({1, 5}).clear(CELL_LIT);
    EXPECT_EQ(look("5"), "You see nothing of interest.");

    // The Kobold stands on the secret door below the player, which must be described as plain
    // granite.
    given_creature("Kobold", {2, 1});
    EXPECT_EQ(look("2  "), "You see a Kobold. [(r)ecall]\n"
                           "It is on a granite wall ---pause---\n"
                           "That's all you see in that direction.");
}

// The square holds a creature and a door, so it asks twice. Escape after the creature only moves
// on to the door, while Escape after the door ends the look. Escape at the player's own square
// does not end it either.
TEST_F(Look, OnlyTheLastAnswerAboutASquareCanAbort)
{
    given_creature("Kobold", {5, 12});
    given_object(OPEN_DOOR, {5, 12});
    EXPECT_THAT(look("6\x1b "), EndsWith("That's all you see in that direction."));
    EXPECT_THAT(look("6 \x1b"), EndsWith("--Aborting look--"));

    given_object(OPEN_DOOR, player_position());
    EXPECT_THAT(look("6\x1b"), Not(HasSubstr("Aborting")));
}

TEST_F(Look, RecallsACreatureAndPutsTheMapBack)
{
    given_creature("Kobold", {5, 12});
    // Taken before the look, to compare once the recall text has been cleared away.
    const std::string second_row = screen_line(2);
    EXPECT_EQ(look("6R\x1b"), "You see a Kobold. [(r)ecall]\nThe Kobold:\n--Aborting look--");
    EXPECT_EQ(screen_line(2), second_row);
}

TEST_F(Look, AllAroundMeetsEverySquareWithinTwentyOnce)
{
    // The room stretches 22 columns to either side of the player, past the limit of 20, and 4 rows
    // up and down.
    given_room(9, 45, {5, 23});
    given_object(OPEN_DOOR, {1, 1});
    const std::vector<position> seen = squares_seen('5');
    for (const position offset : around({}, 4, MAX_SIGHT + 2)) {
        // Compared with a count, so true means met exactly once and false means not at all. Only
        // the column distance can put a square of this room out of range.
        const bool expected = offset != position{} && std::abs(offset.col) <= MAX_SIGHT;
        EXPECT_EQ(std::ranges::count(seen, offset), expected) << offset.row << ", " << offset.col;
    }
}

TEST_F(Look, EachDirectionLooksDownItsOwnLineAndNoOther)
{
    given_object(OPEN_DOOR, {1, 1});
    for (const direction way : COMPASS) {
        const std::vector<position> seen = squares_seen(static_cast<char>('0' + static_cast<int>(way)));
        for (const direction line : COMPASS) {
            // Three steps along a line are far enough out to tell neighbouring directions apart.
            const position step = neighbour({}, line);
            EXPECT_EQ(std::ranges::count(seen, step + step + step), line == way);
        }
    }
}

// The pillar is two columns to the right. A line to {-1, 6} is only a third of a row up when it
// passes there, within the pillar's half square, so it is blocked. Lines to {-1, 3} and {-2, 6}
// are two thirds up and clear it.
TEST_F(Look, APillarCastsAShadow)
{
    given_map("#########",
              "#.......#",
              "#.......#",
              "#@.#....#",
              "#########");
    given_object(OPEN_DOOR, {1, 1});
    const std::vector<position> seen = squares_seen('6');
    EXPECT_THAT(seen, testing::IsSupersetOf({position{0, 1}, position{-1, 3}, position{-2, 6}}));
    EXPECT_THAT(seen, Not(testing::Contains(position{0, 3})));
    EXPECT_THAT(seen, Not(testing::Contains(position{-1, 6})));
}

} // namespace
} // namespace zovar
