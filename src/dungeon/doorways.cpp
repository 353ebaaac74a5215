#include "dungeon/doorways.h"

#include "base/random.h"
#include "level/floor_objects.h"

namespace zovar {
namespace {

object_rec& new_door(position at, object_id kind)
{
    object_rec& door = place_object(at, kind);
    cell_at(at).terrain = kind == OPEN_DOOR ? TER_CORRIDOR : TER_BLOCKED;
    return door;
}

/// A closed door's `p1` is the strength of its lock or, below 0, how fast it is stuck.
enum class fastening : std::int8_t { stuck = -1, locked = +1 };

void new_fastened_door(position at, fastening how)
{
    object_rec& door = new_door(at, CLOSED_DOOR);
    door.p1 = static_cast<std::int16_t>(static_cast<int>(how) * (10 + rand_1_to(10)));
}

void new_open_door(position at)
{
    const bool broken = one_in(4);
    new_door(at, OPEN_DOOR).p1 = broken ? 1 : 0;
}

/// Of twelve, two are locked and one is stuck.
void new_closed_door(position at)
{
    const int roll = rand_below(12);
    if (roll < 2)
        new_fastened_door(at, fastening::locked);
    else if (roll == 2)
        new_fastened_door(at, fastening::stuck);
    else
        new_door(at, CLOSED_DOOR);
}

} // namespace

void new_secret_door(position at)
{
    new_door(at, SECRET_DOOR);
}

void new_locked_door(position at)
{
    new_fastened_door(at, fastening::locked);
}

void new_random_door(position at)
{
    constexpr std::array MAKERS{new_open_door, new_closed_door, new_secret_door};
    random_entry(MAKERS)(at);
}

} // namespace zovar
