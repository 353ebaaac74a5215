
/*
 * Tests lines of sight, the scrolling of the map, the symbols that squares are drawn with, and the
 * side panel. Both suite names stand for one fixture. Most tests stage a map, move the player or
 * redraw, and then compare screen text, while the sight test asks `line_is_clear` directly.
 */
#include "support/fixture.h"
#include "terminal/screen.h"
#include "view/map_view.h"
#include "view/sidebar.h"
#include "view/sight.h"

namespace zovar {
namespace {

using MapView = Game;
using Sight = Game;

/// What the screen shows for a square in view.
char shown(position at)
{
    // The offsets turn a position on the level into one on the screen.
    return static_cast<char>(drawn_screen().rows[at.row - view_row_offset][at.col - view_col_offset].glyph);
}

TEST_F(Sight, OnlyTheSquaresThatALineCrossesCanBlockIt)
{
    // Offsets from the viewer. Take {1, 2}: the line enters {0, 1}, passes between the rows
    // halfway and goes on through {1, 1}, so either can block it. The squares are listed row by
    // row, the order in which `around` visits them, because the vectors are compared in order.
    const struct {
        position span;
        std::vector<position> crossed;
    } cases[] = {
        {{1, 1}, {}},
        {{0, 2}, {{0, 1}}},
        {{2, 2}, {{1, 1}}},
        {{1, 2}, {{0, 1}, {1, 1}}},
        {{1, 3}, {{0, 1}, {1, 2}}}, // through a corner
        {{-3, -2}, {{-2, -2}, {-2, -1}, {-1, -1}, {-1, 0}}},
    };
    const position from = player_position();
    for (const auto& [span, crossed] : cases) {
        std::vector<position> blockers;
        for (const position at : around(from, 4)) {
            // Blocks one square at a time and reopens it below, so each result belongs to that
            // square alone. The target gets blocked as well, yet is not expected among the
            // blockers: a wall can itself be seen.
            cell_at(at).terrain = TER_BLOCKED;
            if (!line_is_clear(from, from + span))
                blockers.push_back(at - from);
            cell_at(at).terrain = TER_ROOM_LIT;
        }
        EXPECT_EQ(blockers, crossed) << span.row << ", " << span.col;
    }
}

TEST_F(MapView, TheViewMovesByHalfScreensWhenThePlayerNearsItsEdge)
{
    // The calls build on one another, each starting from the view that the last one left. Row 19
    // leaves it alone; row 20 moves its top to 11.
    EXPECT_FALSE(pick_map_sector({19, 62}, sector_choice::near_edge));
    EXPECT_TRUE(pick_map_sector({20, 62}, sector_choice::near_edge));
    EXPECT_EQ((position{view_top, view_left}), (position{11, 0}));
    EXPECT_TRUE(pick_map_sector({62, 196}, sector_choice::near_edge));
    EXPECT_EQ((position{view_bottom, view_right}), (position{65, 197}));
}

TEST_F(MapView, SecretsLookLikeTheirSurroundings)
{
    wall_symbol = '\xB1';
    given_map("#S%*+",
              "#@.,.");
    given_object(ARROW_TRAP, {1, 2});
    draw_map_sector();
    // The map begins at column 13. The secret door looks like granite, and magma and quartz share
    // one sign.
    EXPECT_EQ(screen_line(1).substr(13), "\xB1\xB1%%+");
    // The trap in column 2 passes for floor, and the dark corridor beyond it is blank.
    EXPECT_EQ(screen_line(2).substr(13), "\xB1@. .");

    opt_mark_seams = false;
    // With seams unmarked, magma looks like granite too.
    EXPECT_EQ(cell_display_char({0, 2}).symbol, wall_symbol);
    set_status(ST_BLIND);
    draw_map_sector();
    EXPECT_EQ(screen_line(2).substr(13), " @");
}

TEST_F(MapView, ATorchLightsTheWayAndOnlyWallsStayOnTheMap)
{
    wear(STORE_WOODEN_TORCH, SLOT_LIGHT);
    given_map("",
              "Xa,,,,,");
    // Three steps east, from column 1 to column 4. The torch now lights columns 3 to 5: column 2
    // was lit on the way and is forgotten, column 6 is still out of reach, and the wall above the
    // start stays on the map.
    play("666");
    EXPECT_EQ(shown({1, 2}), ' ');
    EXPECT_EQ(shown({1, 3}), '.');
    EXPECT_EQ(shown({1, 5}), '.');
    EXPECT_EQ(shown({1, 6}), ' ');
    EXPECT_EQ(shown({0, 1}), '#');
}

TEST_F(MapView, ALitRoomShowsFromItsDoorway)
{
    given_map("",
              "Xa,...");
    // Replaces all the bits, which turns the room dark and marks the corridor square at column 2
    // as part of it. That square is the doorway, and stepping on it lights the rest.
    for (const position at : rectangle{1, 2, 1, 5})
        cell_at(at).cell_bits = CELL_ROOM;
    draw_map_sector();
    EXPECT_EQ(shown({1, 5}), ' ');
    play("6");
    EXPECT_EQ(shown({1, 5}), '.');
}

TEST_F(MapView, TheSidePanelAndStatusLineShowTheCharacter)
{
    // Written straight into the effective scores, so this tests the formatting alone: 19 is one
    // step above 18 and shows as 18/01.
    player.stats.effective[STR] = 19;
    player.stats.effective[INT] = MAX_SCORE;
    player.misc.gold = 1234567;
    player.status.speed = 1;
    set_status(ST_HUNGRY | ST_POISONED | ST_SEARCHING);
    redraw_main_screen();

    EXPECT_THAT(screen_line(4), testing::StartsWith("Rookie"));
    EXPECT_THAT(screen_line(6), testing::StartsWith("STR :  18/01"));
    EXPECT_THAT(screen_line(7), testing::StartsWith("INT : 18/100"));
    EXPECT_EQ(screen_line(17), "CHP :     10");
    EXPECT_EQ(screen_line(20), "GOLD:1234567");
    EXPECT_EQ(screen_line(23), "Hungry                       Poisoned Searching                  50 feet");
}

} // namespace
} // namespace zovar
