/*
 * Clears away the old level, then sets the size and runs the builder: the town's at level 0, the
 * dungeon's at any other.
 */
#include "dungeon/level_setup.h"

#include "dungeon/dungeon_level.h"
#include "dungeon/town.h"
#include "level/creature_list.h"
#include "view/map_view.h"
#include "zovar/player.h"
#include "zovar/sector.h"

namespace zovar {
namespace {

void wipe_level()
{
    forget_view();
    // Off the grid, until a square is picked on the new level.
    set_player_position({-1, -1});
    level_objects.fill({});
    level_objects_end = FIRST_OBJECT_SLOT;
    reset_creature_slots();
    for (auto& row : dungeon_grid)
        row.fill({});
}

void set_level_size(std::int16_t height, std::int16_t width)
{
    level_height = height;
    level_width = width;
    sector_row = sector_row_last = static_cast<std::int16_t>((height - VIEW_HEIGHT) / SECTOR_HEIGHT);
    sector_col = sector_col_last = static_cast<std::int16_t>((width - VIEW_WIDTH) / SECTOR_WIDTH);
}

} // namespace

void prepare_level()
{
    wipe_level();
    if (dungeon_level == 0) {
        set_level_size(TOWN_HEIGHT, TOWN_WIDTH);
        build_town_level();
    } else {
        // The size has to be set first, because the dungeon's builders work out their squares from
        // level_height and level_width.
        set_level_size(DUNGEON_HEIGHT, DUNGEON_WIDTH);
        build_dungeon_level();
    }
}

} // namespace zovar
