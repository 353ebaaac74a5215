/*
 * Opens, closes and reveals doors by changing the object on a square, along with the terrain where
 * passage changes, and digs walls away. The door functions work on the object already there, so
 * the caller must pass a square that has one.
 */
#include "level/doors.h"

#include "base/random.h"
#include "catalogue/objects.h"
#include "terminal/messages.h"
#include "view/map_view.h"
#include "zovar/level.h"

namespace zovar {
namespace {

void replace_door(position at, object_id kind, terrain_type terrain)
{
    object_at(at) = copy_object_kind(kind);
    cell_at(at).terrain = terrain;
}

/// The floor that a wall leaves: in a room, that of the room floor beside it, lit or not; else dark corridor.
/// The first such neighbour of the lowest row decides.
cave_cell floor_in_place_of(position wall)
{
    if (cell_at(wall).has(CELL_ROOM)) {
        for (int row = wall.row + 1; row >= wall.row - 1; --row) {
            for (const position at : around({row, wall.col}, 0, 1)) {
                // Relies on the order of the terrain values: the room floors come first, up to
                // TER_ROOM_LIT.
                if (cell_at(at).terrain <= TER_ROOM_LIT)
                    return cell_at(at);
            }
        }
    }
    return {.terrain = TER_CORRIDOR};
}

} // namespace

void open_door(position at)
{
    replace_door(at, OPEN_DOOR, TER_CORRIDOR);
    redraw_cell(at);
}

void burst_door(position at)
{
    replace_door(at, OPEN_DOOR, TER_CORRIDOR);
    object_at(at).p1 = -rand_below(2);
}

void close_door(position at)
{
    replace_door(at, CLOSED_DOOR, TER_BLOCKED);
    redraw_cell(at);
}

void reveal_secret_door(position at)
{
    // Changes these three fields alone, so the door keeps its others, such as p1, which a fresh
    // copy of the kind would reset.
    object_rec& door = object_at(at);
    door.kind = CLOSED_DOOR;
    door.tval = object_kinds[CLOSED_DOOR].tval;
    door.tchar = object_kinds[CLOSED_DOOR].tchar;
    redraw_cell(at);
}

bool remove_wall(position at, int digging, int difficulty)
{
    // Power equal to the difficulty is not enough; the defaults, 1 against 0, pass.
    if (digging <= difficulty)
        return false;

    const cave_cell floor = floor_in_place_of(at);
    cave_cell& cell = cell_at(at);
    cell.terrain = floor.terrain;
    cell.clear(CELL_LIT | CELL_MARKED);
    cell.set(floor.cell_bits & CELL_LIT);

    if (in_view(at) && cell.is_lit() && cell.holds_object())
        show_message("You have found something!");
    redraw_cell(at);
    return true;
}

} // namespace zovar
