/*
 * Searches the level breadth first from the player, so the first wanted square taken from the
 * queue is one with the fewest steps. Each square remembers the direction it was entered by, which
 * both marks it as visited and lets the path be traced back.
 */
#include "whole_game/route.h"

#include "base/geometry.h"
#include "zovar/player.h"

#include <deque>

namespace zovar {

std::vector<position> route_to(const std::function<bool(position)>& wanted)
{
    // Zeroed entries must equal direction::none, the mark of an unvisited square.
    std::array<std::array<direction, DUNGEON_WIDTH>, DUNGEON_HEIGHT> entered_by{};
    const position start = player_position();
    entered_by[start.row][start.col] = direction::here;

    for (std::deque<position> frontier{start}; !frontier.empty(); frontier.pop_front()) {
        position at = frontier.front();
        if (at != start && wanted(at)) {
            std::vector<position> route;
            for (; at != start; at = neighbour(at, opposite(entered_by[at.row][at.col])))
                route.push_back(at);
            return route;
        }
        for (const direction way : COMPASS) {
            const position next = neighbour(at, way);
            // There is no bounds check, so the level's edge has to be wall.
            if (!cell_at(next).is_wall() && entered_by[next.row][next.col] == direction::none) {
                entered_by[next.row][next.col] = way;
                frontier.push_back(next);
            }
        }
    }
    return {};
}

std::optional<direction> way_to(position next)
{
    for (const direction way : COMPASS) {
        if (neighbour(player_position(), way) == next)
            return way;
    }
    return std::nullopt;
}

} // namespace zovar
