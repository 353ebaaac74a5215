/*
 * Keeps the light flags of the cells in step with the player and redraws the squares concerned.
 * Torchlight is taken off behind the player, while CELL_LIT and CELL_MARKED are set here and not
 * cleared. light_shown carries over from one move to the next whether there is torchlight to take
 * away. A run that hides the player sets none, so stop_running goes through move_player_light to
 * settle it.
 */
#include "view/light.h"

#include "view/map_view.h"
#include "zovar/game.h"
#include "zovar/level.h"
#include "zovar/player.h"

namespace zovar {
namespace {

void remember_landmark(position at)
{
    if (object_at(at).is_landmark())
        cell_at(at).set(CELL_MARKED);
}

void brighten_if_waiting(position at)
{
    // Lit terrain without CELL_LIT belongs to a lit room not shown yet. Once brighten_room has set
    // the flag, further squares of that room are passed over.
    if (cell_at(at).terrain == TER_ROOM_LIT && !cell_at(at).has(CELL_LIT))
        brighten_room(at);
}

void relight_around_player(position from, position to)
{
    if (light_shown) {
        // Cleared before any flag is set, as the squares around the two places overlap on a single
        // step and are the same when from equals to.
        for (const position at : around(from))
            cell_at(at).clear(CELL_TORCHLIT);
    }
    light_shown = player_is_drawn();

    for (const position at : around(to)) {
        cave_cell& cell = cell_at(at);
        if (light_shown)
            cell.set(CELL_TORCHLIT);
        if (cell.is_wall())
            cell.set(CELL_LIT); // a wall once seen stays on the map
        else
            remember_landmark(at);
    }
    // Redrawing waits until all flags are settled, because redraw_cell shows a cell as it stands
    // at that moment.
    for (const position at : spanning(from, to).grown(1))
        redraw_cell(at);
}

void redraw_player_unlit(position from, position to)
{
    if (light_shown)
        remove_light_around(from);
    else if (player_is_drawn())
        redraw_cell(from);
    light_shown = false;

    // Comes after the redrawing above, which could otherwise wipe the symbol when from and to are
    // close together.
    if (player_is_drawn())
        draw_on_map(to, {PLAYER_SYMBOL, BRIGHT_WHITE});
}

} // namespace

rectangle room_block(position at)
{
    // The remainder is the distance into the block, so taking it off gives the first row. The far
    // bounds are inclusive, hence the - 1 below.
    const int top = at.row - at.row % SECTOR_HEIGHT;
    const int left = at.col - at.col % SECTOR_WIDTH;
    return {top, left, top + SECTOR_HEIGHT - 1, left + SECTOR_WIDTH - 1};
}

void brighten_room(position at)
{
    for (const position square : room_block(at)) {
        cave_cell& cell = cell_at(square);
        if (!cell.has(CELL_ROOM) || cell.has(CELL_LIT))
            continue;
        cell.set(CELL_LIT);
        if (cell.terrain == TER_ROOM_DARK)
            cell.terrain = TER_ROOM_LIT;
        remember_landmark(square);
        redraw_cell(square);
    }
}

void light_room_at_player()
{
    if (is_blind())
        return;
    const position here = player_position();
    if (cell_at(here).terrain == TER_ROOM_LIT) {
        brighten_if_waiting(here);
    } else if (cell_at(here).has(CELL_ROOM)) {
        // A room square of other terrain, such as a doorway, does not tell whether the room is
        // lit; its neighbours do.
        for (const position at : around(here))
            brighten_if_waiting(at);
    }
}

void move_player_light(position from, position to)
{
    if (player_light_on && !is_blind())
        relight_around_player(from, to);
    else
        redraw_player_unlit(from, to);
}

void remove_light_around(position centre)
{
    for (const position at : around(centre)) {
        cell_at(at).clear(CELL_TORCHLIT);
        redraw_cell(at);
    }
}

void settle_view()
{
    // The view comes first, since squares outside it are not drawn.
    bring_into_view(player_position());
    move_player_light(player_position(), player_position());
    light_room_at_player();
}

void stop_running()
{
    if (run_steps == 0)
        return;
    // Must be zero before the light is moved, because player_is_drawn() reads it.
    run_steps = 0;
    move_player_light(player_position(), player_position());
}

} // namespace zovar
