/*
 * Lays terrain on the level, by rectangles, by their edges, or over whatever the builders left
 * unfinished.
 */
#include "dungeon/masonry.h"

#include "level/squares.h"

namespace zovar {

void fill(const rectangle& area, terrain_type terrain)
{
    for (const position at : area)
        cell_at(at).terrain = terrain;
}

void outline(const rectangle& area, terrain_type terrain)
{
    const auto [top, left, bottom, right] = area;
    // The edges share their corners, and in an area one square thick they coincide, which does no
    // harm as all get the same terrain.
    fill({top, left, top, right}, terrain);
    fill({bottom, left, bottom, right}, terrain);
    fill({top, left, bottom, left}, terrain);
    fill({top, right, bottom, right}, terrain);
}

void fill_unbuilt(terrain_type terrain)
{
    for (const position at : inner_area()) {
        terrain_type& here = cell_at(at).terrain;
        // Finished floors and walls keep their terrain.
        if (here == TER_NONE || here == TER_TEMP_INNER || here == TER_TEMP_PIERCED)
            here = terrain;
    }
}

void seal_level_edges()
{
    outline(level_area(), TER_PERMANENT);
}

} // namespace zovar
