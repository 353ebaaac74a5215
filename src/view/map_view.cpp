/*
 * Decides which part of the level is on the screen and what its squares look like there. The view
 * moves by whole sectors: pick_map_sector chooses one and sets the bounds and offsets, and
 * bring_into_view draws it if it is new. redraw_cell and draw_on_map test squares against those
 * bounds. A change of sector can end a run, which leads through the light code back to the drawing
 * here, so the bounds have to be set before that.
 */
#include "view/map_view.h"

#include "base/random.h"
#include "catalogue/creatures.h"
#include "catalogue/objects.h"
#include "terminal/screen.h"
#include "view/light.h"
#include "zovar/game.h"
#include "zovar/level.h"
#include "zovar/options.h"
#include "zovar/player.h"

#include <algorithm>

namespace zovar {
namespace {

/// Where the view's top left square is on the screen.
constexpr position VIEW_ORIGIN{1, 13};

// How close to the edge of the view the player may come before it moves.
constexpr int ROW_MARGIN = 2;
// The margin counts squares: the view may move once the player is on one of its three outermost
// columns, or two outermost rows.
constexpr int COL_MARGIN = 3;

constexpr int HALLUCINATION_ODDS = 12;

position screen_position(position at)
{
    return {at.row - view_row_offset, at.col - view_col_offset};
}

void set_view_to_sector(int row, int col)
{
    sector_row = row;
    sector_col = col;
    view_top = row * SECTOR_HEIGHT;
    view_bottom = view_top + VIEW_HEIGHT - 1;
    view_left = col * SECTOR_WIDTH;
    view_right = view_left + VIEW_WIDTH - 1;
    // Chosen so that screen_position() maps the top left square of the view to VIEW_ORIGIN:
    // view_top - (view_top - 1) is row 1.
    view_row_offset = view_top - VIEW_ORIGIN.row;
    view_col_offset = view_left - VIEW_ORIGIN.col;
}

/// Along one axis, the sector whose view has a coordinate nearest its middle.
int sector_around(int coordinate, int sector_size, int last_sector)
{
    // With a sector size of 10, coordinates below 15 give sector 0 and 15 to 24 give sector 1. The
    // clamp keeps the view on the level at both ends.
    return std::clamp((coordinate - sector_size / 2) / sector_size, 0, last_sector);
}

map_glyph hallucinated_glyph()
{
    constexpr int PRINTABLE_CHARACTERS = 95;
    // Each random number is drawn in a statement of its own, which fixes their order.
    const int pair = rand_1_to(COLOUR_PAIRS);
    const bool bright = !one_in(2);
    const auto symbol = static_cast<char>(' ' + rand_below(PRINTABLE_CHARACTERS));
    return {symbol, colour_of_pair(pair, bright)};
}

char terrain_symbol(terrain_type terrain)
{
    // Relies on the order of the enumerators: those up to TER_BLOCKED look like floor, those after
    // it like wall.
    if (terrain <= TER_BLOCKED)
        return floor_symbol;
    const bool seam = terrain != TER_GRANITE && terrain != TER_PERMANENT;
    return seam && opt_mark_seams ? SEAM_SYMBOL : wall_symbol;
}

} // namespace

bool pick_map_sector(position at, sector_choice choice)
{
    const bool forced = choice == sector_choice::forced;
    int row = sector_row;
    int col = sector_col;
    // Each axis is judged by itself, so walking off one side leaves the other coordinate of the
    // view alone. At the border of the level the clamp can give the same sector again, and then
    // nothing moves.
    if (forced || at.row < view_top + ROW_MARGIN || at.row > view_bottom - ROW_MARGIN)
        row = sector_around(at.row, SECTOR_HEIGHT, sector_row_last);
    if (forced || at.col < view_left + COL_MARGIN || at.col > view_right - COL_MARGIN)
        col = sector_around(at.col, SECTOR_WIDTH, sector_col_last);
    if (row == sector_row && col == sector_col)
        return false;

    // Comes before stop_running, which redraws the player and needs the new bounds for it.
    set_view_to_sector(row, col);
    if (opt_run_stop_sector)
        stop_running();
    return true;
}

bool bring_into_view(position at, sector_choice choice)
{
    const bool moved = pick_map_sector(at, choice);
    if (moved)
        draw_map_sector();
    return moved;
}

void forget_view()
{
    // With all bounds at 0, every square of the level counts as close to the edge on both axes, so
    // the next choice works out both coordinates afresh.
    sector_row = sector_col = NO_SECTOR;
    view_top = view_bottom = view_left = view_right = 0;
}

void draw_map_sector()
{
    for (const position at : view_area())
        redraw_cell(at);
    // The squares cover just the columns of the view, so whatever was written to the right of them
    // is wiped here.
    for (int row = VIEW_ORIGIN.row; row < VIEW_ORIGIN.row + VIEW_HEIGHT; ++row)
        wipe_line({row, VIEW_ORIGIN.col + VIEW_WIDTH});
}

map_glyph cell_display_char(position at)
{
    // The order of the tests is the order of precedence. The player shows even when blind, a
    // visible creature shows on an unseen square, and a hallucination may replace anything but the
    // player, unseen squares included.
    const cave_cell cell = cell_at(at);
    if (cell.holds_player() && player_is_drawn())
        return {PLAYER_SYMBOL, BRIGHT_WHITE};
    if (has_status(ST_BLIND))
        return {};
    if (is_hallucinating() && one_in(HALLUCINATION_ODDS))
        return hallucinated_glyph();
    if (cell.holds_creature() && creature_at(at).visible) {
        const monster_race& race = race_of(creature_at(at));
        return {race.symbol, race.colour};
    }
    if (!cell.is_seen())
        return {};
    // A hidden trap falls through and looks like plain terrain. Note that object_at() is called
    // for squares without an object too.
    if (const object_rec& object = object_at(at); cell.holds_object() && object.tval != TV_HIDDEN_TRAP)
        return {object.tchar, object_kinds[object.kind].colour};
    return {terrain_symbol(cell.terrain)};
}

void redraw_cell(position at)
{
    // Tested here as well as in draw_on_map, so that squares out of view use up no random numbers.
    if (in_view(at))
        draw_on_map(at, cell_display_char(at));
}

void draw_on_map(position at, map_glyph glyph)
{
    // A square outside the view could still map to a place on the screen: one column to the left
    // of it would land on column 12.
    if (in_view(at))
        put_glyph(screen_position(at), glyph.symbol, glyph.cell_colour);
}

void put_cursor_on(position at)
{
    move_cursor(screen_position(at));
}

bool player_is_drawn()
{
    return run_steps == 0 || opt_run_show_self;
}

} // namespace zovar
