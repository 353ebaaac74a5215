/*
 * Keeps the level's objects in one unbroken run of slots and ties each to its square by the slot
 * number in the cell. New objects take the slot at the end, and a full list is first thinned out,
 * the most distant objects before nearer ones. Freeing a slot moves the last object into it, so a
 * slot number or record reference held across a removal may mean another object.
 */
#include "level/floor_objects.h"

#include "base/random.h"
#include "catalogue/objects.h"
#include "level/squares.h"
#include "terminal/messages.h"
#include "view/map_view.h"
#include "zovar/player.h"

namespace zovar {
namespace {

/// The chance, in percent, that one pass of thinning out takes an object.
int expendability(object_category category)
{
    switch (category) {
    case TV_UP_STAIRS:
    case TV_DOWN_STAIRS:
    case TV_STORE_ENTRANCE: return 0;
    case TV_SECRET_DOOR:    return 3;
    case TV_HIDDEN_TRAP:
    case TV_RUBBLE:
    case TV_OPEN_DOOR:
    case TV_CLOSED_DOOR:    return 5;
    case TV_VISIBLE_TRAP:   return 15;
    default:                return 10;
    }
}

/// Deletes some of the objects beyond a distance, and says whether any went.
bool thin_out_beyond(int distance)
{
    const int end_before = level_objects_end;
    for (const position at : level_area()) {
        if (cell_at(at).holds_object() && range_between(player_position(), at) > distance &&
            percent_chance(expendability(object_at(at).tval)))
            clear_cell_object(at);
    }
    return level_objects_end < end_before;
}

/// Deletes some distant objects to make room.
void thin_out_objects()
{
    show_message("Compacting objects...");
    int distance = FIRST_THINNING_DISTANCE;
    // Each pass that frees nothing lets the next come THINNING_STEP nearer. Once the distance is
    // below 0, every square is in range and further passes just roll again.
    while (!thin_out_beyond(distance))
        distance -= THINNING_STEP;
    if (distance < FIRST_THINNING_DISTANCE)
        draw_map_sector();
}

} // namespace

int take_object_slot()
{
    if (level_objects_end == OBJECT_SLOTS)
        thin_out_objects();
    return level_objects_end++;
}

void free_object_slot(int slot)
{
    const int last = --level_objects_end;
    if (slot != last) {
        level_objects[slot] = level_objects[last];
        // An object record does not say where it lies, so the whole level is searched. With the
        // end at 50, freeing slot 12 moves record 49 there, and the square that said 49 must say
        // 12.
        for (const position at : level_area()) {
            if (cell_at(at).object == last)
                cell_at(at).object = slot;
        }
    }
    level_objects[last] = {};
}

object_rec& new_floor_object(position at)
{
    const int slot = take_object_slot();
    cell_at(at).object = slot;
    return level_objects[slot];
}

object_rec& place_object(position at, object_id kind)
{
    return new_floor_object(at) = copy_object_kind(kind);
}

bool clear_cell_object(position at)
{
    cave_cell& cell = cell_at(at);
    if (cell.terrain == TER_BLOCKED)
        cell.terrain = TER_CORRIDOR;
    if (cell.holds_object())
        free_object_slot(cell.object);
    // The freed slot may hold the moved object by now, and this square would otherwise show it a
    // second time.
    cell.object = NO_OBJECT;
    cell.clear(CELL_MARKED);
    redraw_cell(at);
    return cell.is_lit();
}

object_rec& new_trap(position at, int number)
{
    return place_object(at, static_cast<object_id>(OPEN_PIT + number));
}

void new_rubble(position at)
{
    place_object(at, RUBBLE);
    cell_at(at).terrain = TER_BLOCKED;
}

void reveal_trap(position at)
{
    object_at(at).tval = TV_VISIBLE_TRAP;
    redraw_cell(at);
}

} // namespace zovar
