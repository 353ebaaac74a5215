#include "dungeon/rooms.h"

#include "base/random.h"
#include "dungeon/doorways.h"
#include "dungeon/masonry.h"
#include "dungeon/stairs.h"
#include "dungeon/stocking.h"
#include "items/generation.h"
#include "level/spawning.h"

#include <initializer_list>

namespace zovar {
namespace {

// Past the first of these depths every room is dark, and past the second every room is unusual.
constexpr int LAST_LIT_DEPTH = 25;
constexpr int LAST_PLAIN_DEPTH = 300;

// How far the inner room's wall lies from the centre.
constexpr int INNER_ROWS = 3;
constexpr int INNER_COLS = 10;

// What rooms are made of. Offsets count rows and columns from the room's centre.

using offsets = std::initializer_list<position>;

terrain_type roll_floor()
{
    return dungeon_level > rand_1_to(LAST_LIT_DEPTH) ? TER_ROOM_DARK : TER_ROOM_LIT;
}

/// Lays a floor and puts a wall around it, but not across a floor that the room has already.
/// No room reaches beyond its own site, so any floor that it meets is its own.
void carve(const rectangle& area, terrain_type floor)
{
    fill(area, floor);
    for (const position at : area.grown(1)) {
        cave_cell& cell = cell_at(at);
        cell.set(CELL_ROOM);
        if (cell.terrain != floor)
            cell.terrain = TER_GRANITE;
    }
}

// Corridors pass through the walls inside a room without opening them.

void solid_wall(const rectangle& area)
{
    fill(area, TER_TEMP_INNER);
}

void wall_around(const rectangle& area)
{
    outline(area, TER_TEMP_INNER);
}

void pillars_at(position centre, offsets places)
{
    for (const position offset : places)
        cell_at(centre + offset).terrain = TER_TEMP_INNER;
}

void secret_doors_at(position centre, offsets places)
{
    for (const position offset : places)
        new_secret_door(centre + offset);
}

/// The middle of one of the four walls that lie so many rows and columns from the centre.
position random_doorway(position centre, int rows, int cols)
{
    const std::array<position, 4> middles{{{-rows, 0}, {rows, 0}, {0, -cols}, {0, cols}}};
    return centre + random_entry(middles);
}

/// Those that find no room on or beside the square are left out.
void post_guards(position near, int count)
{
    for (int guard = 0; guard < count; ++guard)
        call_up_creature(near, wakefulness::asleep);
}

// Rooms of plain rectangles.

rectangle random_floor_area(position centre)
{
    const int top = centre.row - rand_1_to(4);
    const int bottom = centre.row + rand_1_to(3);
    const int left = centre.col - rand_1_to(11);
    const int right = centre.col + rand_1_to(11);
    return {top, left, bottom, right};
}

void carve_plain_room(position centre)
{
    const terrain_type floor = roll_floor();
    carve(random_floor_area(centre), floor);
}

void carve_overlap_room(position centre)
{
    const terrain_type floor = roll_floor();
    for (int parts = 2 + rand_below(2); parts > 0; --parts)
        carve(random_floor_area(centre), floor);
}

// A room within a room, and the five things that it may hold.

void hide_entrance(position centre)
{
    new_secret_door(random_doorway(centre, INNER_ROWS, INNER_COLS));
}

void build_lair(position centre)
{
    hide_entrance(centre);
    post_guards(centre, 1);
}

void build_treasure_vault(position centre)
{
    hide_entrance(centre);
    wall_around(around(centre));
    new_locked_door(random_doorway(centre, 1, 1));

    switch (rand_1_to(10)) {
    case 1:  new_stairs(centre, UP_STAIRCASE); break;
    case 2:  new_stairs(centre, DOWN_STAIRCASE); break;
    default: new_depth_object(centre); break;
    }
    post_guards(centre, 3 + rand_below(3));
    sprinkle_traps(centre, 4, 10, 3 + rand_below(3));
}

/// One on either side of the middle pillar, each with a secret door in its upper or lower wall.
void build_twin_cells(position centre)
{
    const std::array cells{centre + position{0, -2}, centre + position{0, 2}};

    wall_around(around(centre, 1, 5));
    for (const int col : {-3, 3})
        new_secret_door(centre + position{one_in(2) ? -1 : 1, col});
    for (const position cell : cells) {
        if (one_in(3))
            new_depth_object(cell);
    }
    for (const position cell : cells)
        post_guards(cell, rand_1_to(2));
}

void build_pillared_hall(position centre)
{
    hide_entrance(centre);
    solid_wall(around(centre));
    if (one_in(2)) {
        const position apart{0, 4 + rand_1_to(2)};
        solid_wall(around(centre - apart));
        solid_wall(around(centre + apart));
    }
    if (one_in(3))
        build_twin_cells(centre);
}

void build_maze(position centre)
{
    hide_entrance(centre);
    for (const position at : around(centre, INNER_ROWS, INNER_COLS).grown(-1)) {
        if ((at.row + at.col) % 2 == 1)
            cell_at(at).terrain = TER_TEMP_INNER;
    }

    for (const int col : {-5, 5})
        post_guards(centre + position{0, col}, rand_1_to(3));
    for (const int col : {-3, 3})
        sprinkle_traps(centre + position{0, col}, 2, 8, rand_1_to(3));
    scatter_objects(centre, 3);
}

void build_four_chambers(position centre)
{
    solid_wall(around(centre, INNER_ROWS, 0));
    solid_wall(around(centre, 0, INNER_COLS));

    if (one_in(2)) {
        const int col = rand_1_to(INNER_COLS);
        secret_doors_at(centre,
                        {{-INNER_ROWS, -col}, {-INNER_ROWS, col}, {INNER_ROWS, -col}, {INNER_ROWS, col}});
    } else {
        const int row = rand_1_to(INNER_ROWS);
        secret_doors_at(centre,
                        {{row, -INNER_COLS}, {-row, -INNER_COLS}, {row, INNER_COLS}, {-row, INNER_COLS}});
    }

    scatter_objects(centre, 3 + rand_below(2));
    for (const position chamber : offsets{{2, -4}, {2, 4}, {-2, -4}, {-2, 4}})
        post_guards(centre + chamber, rand_1_to(2));
}

void carve_inner_room(position centre)
{
    constexpr std::array INTERIORS{build_lair, build_treasure_vault, build_pillared_hall, build_maze,
                                   build_four_chambers};

    const rectangle inner_room = around(centre, INNER_ROWS, INNER_COLS);
    carve(inner_room.grown(1), roll_floor());
    wall_around(inner_room);
    random_entry(INTERIORS)(centre);
}

// A cross, and what stands where its arms meet.

void build_small_vault(position centre)
{
    wall_around(around(centre));
    new_secret_door(random_doorway(centre, 1, 1));
    new_depth_object(centre);
    post_guards(centre, 3 + rand_below(2));
    sprinkle_traps(centre, 4, 4, 2 + rand_below(3));
}

void adorn_crossing(position centre)
{
    if (one_in(3)) { // each arm narrows to a doorway
        pillars_at(centre, {{-1, -2}, {1, -2}, {-1, 2}, {1, 2}, {2, -1}, {2, 1}, {-2, -1}, {-2, 1}});
        if (one_in(3))
            secret_doors_at(centre, {{0, -2}, {0, 2}, {-2, 0}, {2, 0}});
    } else if (one_in(3)) { // a cross within the cross
        solid_wall(around(centre, 1, 0));
        solid_wall(around(centre, 0, 1));
    } else if (one_in(3)) {
        solid_wall(around(centre, 0));
    }
}

void carve_cross_room(position centre)
{
    const terrain_type floor = roll_floor();
    carve(around(centre, 3 + rand_below(2), 1), floor);
    carve(around(centre, 1, 3 + rand_below(9)), floor);

    switch (rand_1_to(4)) {
    case 1:  return solid_wall(around(centre));
    case 2:  return build_small_vault(centre);
    case 3:  return adorn_crossing(centre);
    default: return;
    }
}

} // namespace

void carve_room(position centre)
{
    constexpr std::array UNUSUAL_ROOMS{carve_overlap_room, carve_inner_room, carve_cross_room};

    if (dungeon_level > rand_1_to(LAST_PLAIN_DEPTH))
        random_entry(UNUSUAL_ROOMS)(centre);
    else
        carve_plain_room(centre);
}

} // namespace zovar
