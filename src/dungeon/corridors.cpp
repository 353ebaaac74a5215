#include "dungeon/corridors.h"

#include "base/geometry.h"
#include "base/random.h"
#include "dungeon/doorways.h"
#include "zovar/level.h"

namespace zovar {
namespace {

using enum direction;

constexpr int MAX_STEPS = 2000;
constexpr int MAX_SQUARES = 1000;

constexpr int STRAIGHT_ON_PERCENT = 70;
constexpr int RANDOM_TURN_ODDS = 9;
constexpr int CROSSING_PERCENT = 15; ///< of the corridors that meet another, these go on
constexpr int SHORTEST_REACH = 10;   ///< as do all that have not come this far from their start
constexpr int DOOR_IN_BREACH_PERCENT = 24;
constexpr int OPEN_JUNCTION_PERCENT = 15;

struct corridor {
    position start{};
    position target{};
    position at{};
    direction heading = here;
    bool joined = false; ///< it has met another corridor and has dug nothing since
    bool ended = false;
    square_list<MAX_SQUARES> tunnel{};
    square_list<MAX_SQUARES> breaches{};
};

direction towards(position target, position from)
{
    const position gap = target - from;
    if (gap.col != 0 && (gap.row == 0 || one_in(2)))
        return gap.col > 0 ? right : left;
    if (gap.row != 0)
        return gap.row > 0 ? down : up;
    return here;
}

void turn(corridor& dig)
{
    constexpr std::array SQUARE_WAYS{up, down, left, right};
    dig.heading = one_in(RANDOM_TURN_ODDS) ? random_entry(SQUARE_WAYS) : towards(dig.target, dig.at);
}

position square_ahead(corridor& dig)
{
    if (!percent_chance(STRAIGHT_ON_PERCENT))
        turn(dig);
    while (!inside_edge(neighbour(dig.at, dig.heading)))
        turn(dig);
    return neighbour(dig.at, dig.heading);
}

void dig_ground(corridor& dig)
{
    dig.tunnel.add(dig.at);
    dig.joined = false;
}

/// The wall on both sides of a breach becomes proof against digging, so that no corridor runs along it.
void breach_wall(corridor& dig)
{
    dig.breaches.add(dig.at);
    for (const position at : around(dig.at)) {
        if (inside_edge(at) && cell_at(at).terrain == TER_GRANITE)
            cell_at(at).terrain = TER_TEMP_PIERCED;
    }
}

void join_corridor(corridor& dig, junction_list& door_sites)
{
    if (!dig.joined)
        door_sites.add(dig.at);
    dig.joined = true;
    dig.ended = !percent_chance(CROSSING_PERCENT) && !around(dig.start, SHORTEST_REACH).contains(dig.at);
}

void advance(corridor& dig, junction_list& door_sites)
{
    const position next = square_ahead(dig);
    const terrain_type terrain = cell_at(next).terrain;
    if (terrain == TER_TEMP_PIERCED)
        return;

    dig.at = next;
    switch (terrain) {
    case TER_NONE:     return dig_ground(dig);
    case TER_GRANITE:  return breach_wall(dig);
    case TER_CORRIDOR:
    case TER_BLOCKED:  return join_corridor(dig, door_sites);
    default:           return; // it crosses a room and leaves it as it is
    }
}

/// The floor is laid only at the end, or a corridor that crossed itself would take that for a junction.
void lay_floor(const corridor& dig)
{
    for (const position at : dig.tunnel)
        cell_at(at).terrain = TER_CORRIDOR;
    for (const position at : dig.breaches) {
        if (percent_chance(DOOR_IN_BREACH_PERCENT))
            new_random_door(at);
        else
            cell_at(at).terrain = TER_CORRIDOR;
    }
}

int corridor_squares_around(position centre)
{
    int count = 0;
    for (const position at : around(centre))
        count += cell_at(at).terrain == TER_CORRIDOR && object_at(at).tval < TV_OPEN_DOOR ? 1 : 0;
    return count;
}

bool between_walls(position at)
{
    const auto wall = [at](direction way) { return cell_at(neighbour(at, way)).is_wall(); };
    return (wall(up) && wall(down)) || (wall(left) && wall(right));
}

void maybe_junction_door(position at)
{
    if (cell_at(at).terrain != TER_CORRIDOR || percent_chance(OPEN_JUNCTION_PERCENT))
        return;
    if (corridor_squares_around(at) > 2 && between_walls(at))
        new_random_door(at);
}

} // namespace

void dig_corridor(position start, position target, junction_list& door_sites)
{
    corridor dig{.start = start, .target = target, .at = start, .heading = towards(target, start)};
    for (int steps = 0; steps <= MAX_STEPS; ++steps) {
        advance(dig, door_sites);
        if (dig.ended || dig.at == target)
            break;
    }
    lay_floor(dig);
}

void hang_junction_doors(const junction_list& door_sites)
{
    for (const position site : door_sites) {
        for (const direction side : {left, right, up, down})
            maybe_junction_door(neighbour(site, side));
    }
}

} // namespace zovar
