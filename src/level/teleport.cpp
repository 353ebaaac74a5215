/*
 * Moves the player or a creature to a randomly drawn square that has room. Squares are drawn until
 * one will do, and the searches around a centre widen as they fail. Both player teleports end in
 * land_player, and then update the creatures' ranges and visibility, since these depend on where
 * the player stands.
 */
#include "level/teleport.h"

#include "base/random.h"
#include "level/creature_list.h"
#include "level/squares.h"
#include "level/visibility.h"
#include "view/light.h"
#include "view/map_view.h"
#include "zovar/game.h"
#include "zovar/player.h"

namespace zovar {
namespace {

/// After so many squares that will not do, a search for one reaches further.
constexpr int TRIES_PER_REACH = 10;

bool has_room_for_player(position at)
{
    return cell_at(at).is_floor() && !cell_at(at).holds_creature();
}

/// Any square of the level, drawn halfway to the player until it is near enough.
position square_within(int distance)
{
    position at = random_square();
    while (range_between(player_position(), at) > distance) {
        const position gap = player_position() - at;
        // With the player at column 50, a square at column 10 moves to 30, then 40, then 45. A gap
        // of one halves to 0 and closes no further.
        at = at + position{gap.row / 2, gap.col / 2};
    }
    return at;
}

void land_player(position to)
{
    const position from = player_position();
    move_player(to);
    remove_light_around(from);
    redraw_cell(from);
    settle_view();
}

position vacant_square_about(position centre, int distance)
{
    constexpr int REACH_GROWTH = 5;
    for (int tries = 0;;) {
        // The division drops the remainder: from 20, the reach is 20 for tries 0 to 9 and 25 for
        // 10 to 19. Squares beyond the edge do not count as tries.
        const int reach = distance + tries / TRIES_PER_REACH * REACH_GROWTH;
        const position at = random_square_near(centre, reach, reach);
        if (!inside_edge(at))
            continue;
        if (cell_at(at).is_vacant())
            return at;
        ++tries;
    }
}

} // namespace

void move_player(position to)
{
    // The mark goes first, while player_position() still gives the old square.
    move_mark(player_position(), to);
    set_player_position(to);
}

void relocate_player(int distance)
{
    position to = square_within(distance);
    while (!has_room_for_player(to))
        to = square_within(distance);
    land_player(to);
    recheck_creatures();
    teleport_pending = false;
}

void pull_player_near(position centre)
{
    for (int tries = 0;; ++tries) {
        const int reach = 1 + tries / TRIES_PER_REACH;
        const position to = random_square_near(centre, reach, reach);
        if (inside_edge(to) && has_room_for_player(to)) {
            land_player(to);
            return recheck_living_creatures();
        }
    }
}

void send_creature_away(int slot, int distance)
{
    monster_rec& creature = monster_list[slot];
    const position from = creature.where();
    move_creature(slot, vacant_square_about(from, distance));
    redraw_cell(from);
    // Counting it as unseen makes the next call draw it on its new square if it is still in sight.
    creature.visible = false;
    update_creature_visibility(slot);
}

} // namespace zovar
