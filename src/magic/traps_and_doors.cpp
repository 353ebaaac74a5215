#include "magic/traps_and_doors.h"

#include "base/random.h"
#include "items/flavours.h"
#include "level/doors.h"
#include "level/floor_objects.h"
#include "magic/reach.h"
#include "terminal/messages.h"
#include "view/map_view.h"

#include <string_view>

namespace zovar {

namespace {

/// Doors and traps give way one square further off than creatures do.
constexpr int UNDOING_REACH = AIMED_REACH + 1;

bool is_trap_or_door(const object_rec& object)
{
    return object.is_trap() || object.tval == TV_OPEN_DOOR || object.tval == TV_CLOSED_DOOR ||
           object.tval == TV_SECRET_DOOR;
}

/// Does nothing to any other object, nor to a chest that has been emptied.
bool unlock_if_chest(object_rec& object, std::string_view message)
{
    if (object.tval != TV_CHEST || object.flags == 0)
        return false;
    show_message(message);
    object.flags &= ~(CHEST_LOCKED | CHEST_TRAPS);
    object.suffix = SFX_UNLOCKED;
    make_fully_known(object);
    return true;
}

bool defuse(position at)
{
    object_rec& object = object_at(at);
    if (object.is_trap())
        return clear_cell_object(at);
    if (object.tval == TV_SECRET_DOOR) {
        cell_at(at).set(CELL_MARKED);
        reveal_secret_door(at);
        return true;
    }
    if (object.tval == TV_CLOSED_DOOR)
        object.p1 = 0;
    return unlock_if_chest(object, "Click!");
}

bool smash(position at)
{
    if (!is_trap_or_door(object_at(at)))
        return unlock_if_chest(object_at(at), "Click!");
    const bool seen = clear_cell_object(at);
    if (seen)
        show_message("There is a bright flash of light!");
    return seen;
}

/// Works on each square in a direction, and last on the first that is still an obstacle afterwards.
bool undo_along(direction way, int nearest, bool (*undo)(position))
{
    bool noticed = false;
    for (const position at : squares_along(way, nearest, UNDOING_REACH)) {
        noticed |= undo(at);
        if (!cell_at(at).is_floor())
            break;
    }
    return noticed;
}

/// Clears each square around the player that is no wall and builds on it. Says whether there was any.
bool ring_player(void (*build)(position))
{
    bool any = false;
    for (const position at : around(player_position())) {
        if (at == player_position() || cell_at(at).is_wall())
            continue;
        if (cell_at(at).holds_object())
            clear_cell_object(at);
        build(at);
        redraw_cell(at);
        any = true;
    }
    return any;
}

} // namespace

bool defuse_along(direction way)
{
    return undo_along(way, 0, defuse);
}

bool smash_traps_doors_along(direction way)
{
    return undo_along(way, 1, smash);
}

bool clear_adjacent_traps_doors()
{
    bool noticed = false;
    for (const position at : around(player_position())) {
        if (is_trap_or_door(object_at(at)))
            noticed |= clear_cell_object(at);
        else
            noticed |= unlock_if_chest(object_at(at), "You have disarmed the chest.");
    }
    return noticed;
}

void ring_with_traps()
{
    // Traps of one's own making bring no experience when they are disarmed.
    ring_player([](position at) { new_trap(at, rand_below(TRAP_KIND_COUNT)).p1 = 0; });
}

bool ring_with_doors()
{
    return ring_player([](position at) {
        place_object(at, CLOSED_DOOR);
        cell_at(at).terrain = TER_BLOCKED;
    });
}

} // namespace zovar
