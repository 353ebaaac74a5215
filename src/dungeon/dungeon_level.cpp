#include "dungeon/dungeon_level.h"

#include "base/random.h"
#include "dungeon/corridors.h"
#include "dungeon/masonry.h"
#include "dungeon/rooms.h"
#include "dungeon/seams.h"
#include "dungeon/stairs.h"
#include "dungeon/stocking.h"
#include "zovar/sector.h"

#include <utility>

namespace zovar {
namespace {

// Each sector of the level has space for one room.
constexpr int SITE_ROWS = DUNGEON_HEIGHT / SECTOR_HEIGHT;
constexpr int SITE_COLS = DUNGEON_WIDTH / SECTOR_WIDTH;

constexpr int USUAL_SITE_DRAWS = 32;
constexpr int SITE_DRAWS_DEVIATION = 2;

constexpr int WALLS_AROUND_STAIRS = 3;

using room_list = square_list<std::size_t{SITE_ROWS} * SITE_COLS>;

/// The centres of the rooms, row by row. A site that is drawn twice still gets only one.
room_list choose_room_sites()
{
    std::array<std::array<bool, SITE_COLS>, SITE_ROWS> chosen{};
    for (int draws = gauss_roll(USUAL_SITE_DRAWS, SITE_DRAWS_DEVIATION); draws > 0; --draws) {
        const int col = rand_below(SITE_COLS);
        const int row = rand_below(SITE_ROWS);
        chosen[row][col] = true;
    }

    room_list centres;
    for (const auto [row, col] : rectangle{0, 0, SITE_ROWS - 1, SITE_COLS - 1}) {
        if (chosen[row][col])
            centres.add({row * SECTOR_HEIGHT + SECTOR_HEIGHT / 2, col * SECTOR_WIDTH + SECTOR_WIDTH / 2});
    }
    return centres;
}

/// Digs from each room to another, so that they form one ring in a random order.
junction_list connect_rooms(room_list rooms)
{
    const int count = rooms.size();
    for (int swaps = 0; swaps < count; ++swaps) {
        const int first = rand_below(count);
        const int second = rand_below(count);
        std::swap(rooms[first], rooms[second]);
    }

    junction_list door_sites;
    for (int room = 0; room < count; ++room)
        dig_corridor(rooms[(room + 1) % count], rooms[room], door_sites);
    return door_sites;
}

} // namespace

void build_dungeon_level()
{
    const room_list rooms = choose_room_sites();
    for (const position centre : rooms)
        carve_room(centre);
    const junction_list door_sites = connect_rooms(rooms);

    fill_unbuilt(TER_GRANITE);
    lay_mineral_seams();
    seal_level_edges();
    hang_junction_doors(door_sites);

    sprinkle_stairs(DOWN_STAIRCASE, 3 + rand_below(2), WALLS_AROUND_STAIRS);
    sprinkle_stairs(UP_STAIRCASE, 1 + rand_below(2), WALLS_AROUND_STAIRS);
    pick_player_cell();
    stock_dungeon_level();
}

} // namespace zovar
