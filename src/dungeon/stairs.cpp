/*
 * Places staircases, either on a given square or in nooks found by searching random windows for
 * bare floor with enough walls beside it.
 */
#include "dungeon/stairs.h"

#include "base/geometry.h"
#include "base/random.h"
#include "level/floor_objects.h"

#include <optional>

namespace zovar {
namespace {

// A place is looked for in random square windows of the level.
constexpr int WINDOW_SIZE = 12;
constexpr int WINDOWS_PER_SEARCH = 31;

int walls_beside(position at)
{
    int walls = 0;
    for (const direction way : {direction::up, direction::down, direction::left, direction::right})
        walls += cell_at(neighbour(at, way)).is_wall() ? 1 : 0;
    return walls;
}

rectangle random_window()
{
    // The last row of a window is at most level_height - 3, so the window and the neighbours that
    // walls_beside looks at stay on the level. The columns work the same way.
    const int top = rand_1_to(level_height - 2 - WINDOW_SIZE);
    const int left = rand_1_to(level_width - 2 - WINDOW_SIZE);
    return {top, left, top + WINDOW_SIZE - 1, left + WINDOW_SIZE - 1};
}

std::optional<position> find_nook(int walls)
{
    for (int window = 0; window < WINDOWS_PER_SEARCH; ++window) {
        for (const position at : random_window()) {
            if (cell_at(at).is_floor() && !cell_at(at).holds_object() && walls_beside(at) >= walls)
                return at;
        }
    }
    return std::nullopt;
}

} // namespace

void new_stairs(position at, object_id kind)
{
    if (cell_at(at).holds_object())
        clear_cell_object(at);
    place_object(at, kind);
}

void sprinkle_stairs(object_id kind, int count, int walls)
{
    // The demand drops after every search, successful or not. From 3 walls, the fourth search
    // takes any bare floor. Nothing else ends the loop, so the level must have enough such
    // squares.
    for (int placed = 0; placed < count; --walls) {
        if (const std::optional<position> nook = find_nook(walls)) {
            new_stairs(*nook, kind);
            ++placed;
        }
    }
}

} // namespace zovar
