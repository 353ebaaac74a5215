#pragma once

#include "base/geometry.h"
#include "level/creature_list.h"
#include "view/sight.h"
#include "zovar/level.h"
#include "zovar/player.h"

#include <optional>
#include <ranges>

namespace zovar {

// What magic reaches from where the player stands. These walks look at each square or creature only as they
// come to it, so an effect may change the one in hand.

/// How far anything that is aimed carries.
inline constexpr int AIMED_REACH = 18;

/// The squares in a direction, from one distance to another or to the end of the level.
inline auto squares_along(direction way, int nearest = 1, int furthest = AIMED_REACH)
{
    const auto square_at = [origin = player_position(), step = neighbour({}, way)](int distance) {
        return origin + position{step.row * distance, step.col * distance};
    };
    return std::views::iota(nearest, furthest + 1) | std::views::transform(square_at) |
           std::views::take_while(on_level);
}

/// The same up to the first obstacle, which is left out.
inline auto open_squares_along(direction way, int nearest = 1)
{
    return squares_along(way, nearest) |
           std::views::take_while([](position at) { return cell_at(at).is_floor(); });
}

/// The slots of the creatures on those squares, nearest first.
inline auto creatures_along(direction way)
{
    return open_squares_along(way) |
           std::views::filter([](position at) { return cell_at(at).holds_creature(); }) |
           std::views::transform([](position at) { return int{cell_at(at).creature}; });
}

inline std::optional<int> first_creature_along(direction way)
{
    auto slots = creatures_along(way);
    return slots.empty() ? std::nullopt : std::optional(slots.front());
}

/// The slots of the creatures as near as the player can see, walls or no walls.
inline auto creatures_nearby()
{
    return creature_slots() |
           std::views::filter([](int slot) { return monster_list[slot].player_range <= MAX_SIGHT; });
}

/// Those of them to which the line is clear, whether they are seen or not.
inline auto creatures_in_sight()
{
    return creatures_nearby() | std::views::filter([](int slot) {
               return line_is_clear(player_position(), monster_list[slot].where());
           });
}

} // namespace zovar
