/*
 * Tests detection and lighting by comparing what the magic reports with what the screen then
 * shows. Small maps are laid out by hand, with things placed beyond the player's sight, and
 * shown_at turns a map square into the character drawn for it. Several tests check both sides, the
 * lit flag or terrain in the cell and the symbol on the screen, since one can change without the
 * other. Creatures that are sensed appear only while a prompt waits for a key.
 */
#include "magic/detection.h"
#include "magic/lighting.h"
#include "support/creature_kinds.h"
#include "support/fixture.h"
#include "view/map_view.h"

namespace zovar {
namespace {

using Detection = Game;
using LightMagic = Game;

/// What the screen shows for a square.
char shown_at(position at)
{
    const std::string line = screen_line(at.row - view_row_offset);
    // A column left of the view turns into a huge unsigned number, so the size test below treats
    // it as blank, like one past the end of the line.
    const auto col = static_cast<std::size_t>(at.col - view_col_offset);
    return col < line.size() ? line[col] : ' ';
}

TEST_F(Detection, EachSenseFindsItsOwnThingAndOnlyOnce)
{
    struct sense_case {
        bool (*sense)();
        object_id thing;
    };
    const sense_case cases[] = {{sense_gold, COPPER},
                                {sense_objects, CLOAK},
                                {sense_traps, ARROW_TRAP},
                                {sense_doors_stairs, SECRET_DOOR},
                                {sense_doors_stairs, UP_STAIRCASE}};
    for (const sense_case& placed : cases) {
        for (const sense_case& used : cases) {
            // The map is laid afresh for each of the 25 pairs, so nothing revealed by one sense
            // carries over to the next.
            given_map("#######",
                      "#@.,,,#",
                      "#######");
            given_object(placed.thing, {1, 5});
            // Functions are compared, not rows, so the sense for doors and stairs is expected to
            // find both the secret door and the staircase.
            const bool fits = used.sense == placed.sense;
            EXPECT_EQ(used.sense(), fits) << placed.thing;
            EXPECT_EQ(shown_at({1, 5}) != ' ', fits) << placed.thing;
            // A second use finds nothing in either case: the thing has already been shown or is
            // not of the right sort.
            EXPECT_FALSE(used.sense());
        }
    }
}

TEST_F(Detection, AChestBecomesKnownWithoutCountingAsATrap)
{
    const object_rec& chest = given_object(SMALL_IRON_CHEST, {2, 2});
    EXPECT_FALSE(sense_traps());
    EXPECT_TRUE(chest.is_identified());
}

TEST_F(Detection, SensedCreaturesShowOnlyUntilAKeyIsPressed)
{
    // The wall in column 3 hides the creature from the player, so its symbol can come from the
    // sense alone.
    given_map("#######",
              "#@.#,,#",
              "#######");
    const monster_rec& lurker = given_creature(plain_kind(), {1, 5});
    EXPECT_FALSE(sense_invisible());
    EXPECT_FALSE(sense_evil());

    // With no key to answer the prompt, the command is left waiting there, and the creature can be
    // examined while it is on view.
    terminal.acknowledges_more = false;
    EXPECT_FALSE(run(sense_creatures));
    EXPECT_EQ(top_line(), "You sense the presence of monsters!  -more-");
    EXPECT_EQ(shown_at({1, 5}), race_of(lurker).symbol);

    EXPECT_TRUE(run(sense_creatures, " "));
    EXPECT_EQ(shown_at({1, 5}), ' ');
    EXPECT_FALSE(lurker.visible);
}

TEST_F(Detection, MappingShowsWallsAndLandmarksButNoFloorOrLoot)
{
    given_map("#@#",
              "XXX",
              "X,,,");
    given_object(DOWN_STAIRCASE, {2, 2});
    given_object(CLOAK, {2, 3});
    EXPECT_EQ(draws_made_by(reveal_map_nearby), 4);
    // Bare floor and the cloak stay blank although the staircase between them is drawn.
    EXPECT_EQ(shown_at({2, 1}), ' ');
    EXPECT_EQ(shown_at({2, 2}), '>');
    EXPECT_EQ(shown_at({2, 3}), ' ');
    // This rock touches the floor at {2, 3} by its corner and is drawn. The rock one row further
    // down borders no floor and stays unknown.
    EXPECT_EQ(shown_at({3, 4}), '#');
    EXPECT_EQ(shown_at({4, 4}), ' ');
}

TEST_F(LightMagic, ARoomGoesDarkAndLightAgainButTheTownOnlyAroundThePlayer)
{
    const position corner{1, 1};
    run([] { EXPECT_TRUE(surround_with_darkness()); });
    EXPECT_EQ(said(), "Darkness surrounds you.");
    EXPECT_EQ(cell_at(corner).terrain, TER_ROOM_DARK);
    EXPECT_EQ(shown_at(corner), ' ');

    // The level number alone changes and the room stays as it was. In the town the light reaches
    // {4, 10} beside the player but not the far corner.
    dungeon_level = 0;
    run(surround_with_light);
    EXPECT_TRUE(cell_at({4, 10}).has(CELL_LIT));
    EXPECT_EQ(shown_at(corner), ' ');

    dungeon_level = 1;
    run(surround_with_light);
    EXPECT_EQ(shown_at(corner), '.');
}

TEST_F(LightMagic, ALineOfLightCoversNineteenSquaresAndBurnsWhatShunsIt)
{
    given_map("########################",
              "#a,,,,,,,,,,,,,,,,,,,,,#",
              "########################");
    monster_rec& shunner = given_creature(kind_that_is(RD_HURT_LIGHT), {1, 6});
    shunner.hp = 100;
    run([] { shine_along(direction::right); });
    // The player's own square counts as the first of the nineteen, so column 19 is lit and column
    // 20 is not. The creature in column 6 is hurt without stopping the beam.
    for (int col = 1; col <= 20; ++col)
        EXPECT_EQ(cell_at({1, col}).has(CELL_LIT), col < 20) << col;
    EXPECT_LT(shunner.hp, 100);
    EXPECT_THAT(said(), HasSubstr("cringes from the light!"));
    EXPECT_EQ(memory_of(shunner).defence_seen, RD_HURT_LIGHT);
}

TEST_F(LightMagic, ALineIntoALitRoomNotYetSeenShowsAllOfIt)
{
    given_map("#########",
              "#a,,,...#",
              "#####...#",
              "#########");
    const rectangle room{1, 5, 2, 7};
    for (const position at : room) {
        // Gives a lit room that the player has not seen: the terrain stays as it is, while the
        // light on its squares is taken away and the screen is brought up to date.
        cell_at(at).clear(CELL_LIT);
        redraw_cell(at);
    }
    shine_along(direction::right);
    // The beam runs along row 1, so row 2 can appear only if entering the room reveals the whole
    // of it.
    for (const position at : room)
        EXPECT_EQ(shown_at(at), '.');
}

} // namespace
} // namespace zovar
