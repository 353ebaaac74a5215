/*
 * Puts the player on a free square and fills a built level with creatures, rubble, objects, gold
 * and traps, in amounts that partly grow with depth. pick_player_cell has to run before
 * stock_dungeon_level, because strew keeps the player's square clear.
 */
#include "dungeon/stocking.h"

#include "base/random.h"
#include "catalogue/creatures.h"
#include "items/generation.h"
#include "level/floor_objects.h"
#include "level/spawning.h"
#include "level/squares.h"
#include "zovar/player.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr int LEAST_CREATURES = 14;
constexpr int TRAP_TRIES = 6;

/// A range of terrains, both ends included.
struct ground {
    terrain_type first = TER_NONE;
    terrain_type last = TER_NONE;
};

constexpr ground ROOMS{TER_ROOM_DARK, TER_ROOM_LIT};
constexpr ground CORRIDORS{TER_CORRIDOR, TER_BLOCKED};
constexpr ground ANYWHERE{TER_ROOM_DARK, TER_BLOCKED};

bool is_bare(position at, ground kind)
{
    const cave_cell& cell = cell_at(at);
    // Comparing terrains as a range relies on the order of the values in terrain_type, so
    // reordering them would change what each ground covers.
    return cell.terrain >= kind.first && cell.terrain <= kind.last && !cell.holds_object();
}

void new_object(position at)
{
    new_depth_object(at);
}

void new_random_trap(position at)
{
    new_trap(at, rand_below(TRAP_KIND_COUNT));
}

void strew(void (*place)(position), int count, ground kind)
{
    // Only a placed item counts, so the loop runs until enough bare squares of this kind turn up.
    // A count of zero or less places nothing.
    for (int placed = 0; placed < count;) {
        const position at = random_square();
        if (is_bare(at, kind) && at != player_position()) {
            place(at);
            ++placed;
        }
    }
}

void place_trap_near(position centre, int row_spread, int col_spread)
{
    // Unlike strew, this gives up after a few tries, so a crowded spot may get fewer traps than
    // asked for.
    for (int tries = 0; tries < TRAP_TRIES; ++tries) {
        if (const position at = random_square_near(centre, row_spread, col_spread); is_bare(at, ANYWHERE))
            return new_random_trap(at);
    }
}

} // namespace

void pick_player_cell()
{
    position at = random_inner_square();
    // Vacant squares with an object on them are passed over too, so the player does not start on
    // one.
    while (!cell_at(at).is_vacant() || cell_at(at).holds_object())
        at = random_inner_square();
    set_player_position(at);
}

void sprinkle_traps(position centre, int row_spread, int col_spread, int count)
{
    for (int trap = 0; trap < count; ++trap)
        place_trap_near(centre, row_spread, col_spread);
}

void stock_dungeon_level()
{
    // It stays at 2 up to level 8 and reaches 10 at level 30. Level 12 gives 4, and so 19 to 26
    // creatures (14 + 4 + 1 to 8) and up to 4 traps.
    const int allowance = std::clamp(dungeon_level / 3, 2, 10);

    spawn_random_creatures(LEAST_CREATURES + allowance + rand_1_to(8), 0, wakefulness::asleep);
    strew(new_rubble, rand_1_to(allowance), CORRIDORS);
    strew(new_object, gauss_roll(7, 3), ROOMS);
    strew(new_object, gauss_roll(2, 3), ANYWHERE);
    strew(new_gold, gauss_roll(2, 3), ANYWHERE);
    strew(new_random_trap, rand_1_to(allowance), ANYWHERE);
    if (dungeon_level >= FINAL_CREATURE_DEPTH)
        spawn_final_creature();
}

} // namespace zovar
